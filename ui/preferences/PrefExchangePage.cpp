#include "ui/preferences/PrefExchangePage.h"

#include "ui/parts/WindowParts.h"
#include "ui/preferences/ExchangeWait.h"

#include <QCoreApplication>

PrefExchangePage::PrefExchangePage(AppContext &ctx, QWidget *parent, const QString &switchName,
                                   const QString &switchCaption)
    : QWidget(parent), ctx_(ctx) {
    switch_ = makeCheckBox(this, switchName, {0, 0, 427, 20}, switchCaption);
}

// Made last, so that Tab reaches it after the page's own controls.
void PrefExchangePage::buildReplyArea(const QString &replyName) {
    makeHeading(this, {0, 150, 427, 18}, QCoreApplication::translate("PrefExchangePage", " 応答メッセージ"));
    reply_ = makeReplyBox(this, replyName, {0, 170, 427, 60});
}

void PrefExchangePage::test(const QList<QWidget *> &starters, const std::function<QString()> &exchange) {
    showReply(reply_, waitForExchange(starters, exchange));
}
