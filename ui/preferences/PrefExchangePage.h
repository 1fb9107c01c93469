// What the two notification pages, "ZMemo連携" and "伺か連携", share: the notification's switch
// on the first line, the reply of the last test under " 応答メッセージ" at the bottom, and the
// tests that fill it.
#pragma once

#include "data/AppContext.h"

#include <QCheckBox>
#include <QList>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

class PrefExchangePage : public QWidget {
  protected:
    // Builds the switch; the page builds its own controls and then the reply area.
    PrefExchangePage(AppContext &ctx, QWidget *parent, const QString &switchName,
                     const QString &switchCaption);
    void buildReplyArea(const QString &replyName);

    // Runs a test of the outside program while the buttons that start tests wait, and shows its
    // reply. The test takes the boxes as they stand, before "設定".
    void test(const QList<QWidget *> &starters, const std::function<QString()> &exchange);

    AppContext &ctx_;
    // The notification's switch (chkDSCP, chkSSTP).
    QCheckBox *switch_ = nullptr;
    // The reply of the last test (txtResZMemo, txtResMsg).
    QPlainTextEdit *reply_ = nullptr;
};
