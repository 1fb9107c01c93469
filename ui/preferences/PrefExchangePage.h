// What the two notification pages, "ZMemo連携" and "伺か連携", share: the notification's switch
// on the first line, the reply of the last test under " 応答メッセージ" at the bottom, and the
// tests that fill it.
#pragma once

#include "data/AppContext.h"
#include "engine/ExchangeWorker.h"

#include <QCheckBox>
#include <QList>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

class PrefExchangePage : public QWidget {
    Q_OBJECT
  protected:
    // Builds the switch; the page builds its own controls and then the reply area. peerName names
    // the thread of the page's tests.
    PrefExchangePage(AppContext &ctx, QWidget *parent, const QString &peerName, const QString &switchName,
                     const QString &switchCaption);
    void buildReplyArea(const QString &replyName);

    // A test of the outside program, on the page's own exchange thread and context: the dialog
    // stays usable while it waits. What it returns runs on the page once the reply has come.
    using Test = std::function<ExchangeWorker::Shown(AppContext &exchangeContext)>;
    // Runs test while the buttons that start tests are disabled, so that a second press starts
    // nothing; they come back with the reply. The test takes the boxes as they stand, before "設定".
    void test(const QList<QWidget *> &starters, Test run);
    // What most tests show: their reply in the reply box.
    ExchangeWorker::Shown showingReply(const QString &reply);

    AppContext &ctx_;
    // The notification's switch (chkDSCP, chkSSTP).
    QCheckBox *switch_ = nullptr;
    // The reply of the last test (txtResZMemo, txtResMsg).
    QPlainTextEdit *reply_ = nullptr;

  private:
    ExchangeWorker exchanges_;
    bool testing_ = false;
};
