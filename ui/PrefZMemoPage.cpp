/*
 * Builds the ZMemo preferences page, where the check box is the only value that fill() and take()
 * exchange with PrefValues. The two buttons act at once on the context: one scans for scripts and
 * lists them, the other posts a fixed test message. Both show their answer in the same reply box,
 * so the later one replaces the earlier.
 */
#include "ui/PrefZMemoPage.h"

#include "engine/notify/ZMemo.h"
#include "ui/ExchangeWait.h"
#include "ui/WindowParts.h"

PrefZMemoPage::PrefZMemoPage(AppContext &ctx, QWidget *parent) : QWidget(parent), ctx_(ctx) {
    chkDSCP = makeCheckBox(this, QStringLiteral("chkDSCP"), {0, 0, 427, 20},
                           QStringLiteral("ZMemo上で動作するスクリプトと連動させる"));
    makeHeading(this, {0, 26, 427, 18}, QStringLiteral(" メッセージを受信できるZMemoスクリプト"));
    lstScript = new QListWidget(this);
    lstScript->setObjectName(QStringLiteral("lstScript"));
    lstScript->setGeometry(0, 46, 427, 70);
    // The list only displays what a scan found; no row can be picked, and the test does not read
    // the list.
    lstScript->setSelectionMode(QAbstractItemView::NoSelection);
    cmdScan = makeButton(this, QStringLiteral("cmdScan"), {0, 120, 200, 24},
                         QStringLiteral("スクリプトをスキャン"));
    cmdSendTest =
        makeButton(this, QStringLiteral("cmdSendTest"), {227, 120, 200, 24}, QStringLiteral("送信テスト"));
    makeHeading(this, {0, 150, 427, 18}, QStringLiteral(" 応答メッセージ"));
    txtResZMemo = makeReplyBox(this, QStringLiteral("txtResZMemo"), {0, 170, 427, 60});

    connect(cmdScan, &QPushButton::clicked, this, &PrefZMemoPage::scanScripts);
    connect(cmdSendTest, &QPushButton::clicked, this, &PrefZMemoPage::sendTest);
}

void PrefZMemoPage::fill(const PrefValues &values) {
    chkDSCP->setChecked(values.chkDSCP);
}

void PrefZMemoPage::take(PrefValues &values) const {
    values.chkDSCP = chkDSCP->isChecked();
}

void PrefZMemoPage::scanScripts() {
    ctx_.CurrentProcName = QStringLiteral("cmdScan_Click");
    showReply(txtResZMemo,
              waitForExchange({cmdScan, cmdSendTest}, [this] { return ScanZMemoScripts(ctx_); }));
    // The exchange yields only the reply text; the script lines are read from the context, so this
    // must follow the scan. addItems appends, and without the clear a second scan would list its
    // scripts below the old ones.
    lstScript->clear();
    lstScript->addItems(zmemoScriptLines(ctx_));
}

void PrefZMemoPage::sendTest() {
    ctx_.CurrentProcName = QStringLiteral("cmdSendTest_Click");
    showReply(txtResZMemo, waitForExchange({cmdScan, cmdSendTest},
                                           [this] { return PostToScripts(ctx_, DscpTestMessage); }));
}
