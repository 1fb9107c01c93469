/*
 * Hands a page's test to the exchange thread and brings its result back to the page. The test goes
 * into exchanges_, runs there and returns a closure, which shows the result on the page and gives
 * the buttons back. A page calls buildReplyArea before its first test, since reply_ is null until
 * then.
 */
#include "ui/preferences/PrefExchangePage.h"

#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

PrefExchangePage::PrefExchangePage(AppContext &ctx, QWidget *parent, const QString &peerName,
                                   const QString &switchName, const QString &switchCaption)
    : QWidget(parent), ctx_(ctx), exchanges_(peerName, ctx) {
    switch_ = makeCheckBox(this, switchName, {0, 0, 427, 20}, switchCaption);
}

// Made last, so that Tab reaches it after the page's own controls.
void PrefExchangePage::buildReplyArea(const QString &replyName) {
    makeHeading(this, {0, 150, 427, 18}, QCoreApplication::translate("PrefExchangePage", " 応答メッセージ"));
    reply_ = makeReplyBox(this, replyName, {0, 170, 427, 60});
}

void PrefExchangePage::test(const QList<QWidget *> &starters, Test run) {
    if (std::exchange(testing_, true))
        return;
    // Holds just the buttons disabled here, so one that was disabled beforehand stays so
    // afterwards.
    QList<QWidget *> disabled;
    for (QWidget *starter : starters)
        if (starter->isEnabled()) {
            starter->setEnabled(false);
            disabled.append(starter);
        }
    setCursor(Qt::BusyCursor);
    exchanges_.ask([this, run = std::move(run), disabled](AppContext &exchangeContext) {
        // run works on the exchange thread; the widgets are touched in the closure returned here.
        return [this, shown = run(exchangeContext), disabled] {
            shown();
            unsetCursor();
            for (QWidget *starter : disabled)
                starter->setEnabled(true);
            testing_ = false;
        };
    });
}

ExchangeWorker::Shown PrefExchangePage::showingReply(const QString &reply) {
    return [this, reply] { showReply(reply_, reply); };
}
