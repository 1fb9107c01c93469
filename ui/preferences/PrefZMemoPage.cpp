/*
 * Scans for ZMemo scripts and posts a test message to them. Both buttons go through the base
 * class's test, so the work runs on the exchange thread and the page shows what comes back. A scan
 * leaves its findings in the notify state of the exchange context, and the list on the page is
 * filled from there.
 */
#include "ui/preferences/PrefZMemoPage.h"

#include "data/ProcedureScope.h"
#include "engine/notify/ZMemo.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

PrefZMemoPage::PrefZMemoPage(AppContext &ctx, QWidget *parent)
    : PrefExchangePage(
          ctx, parent, QStringLiteral("ZMemo test"), QStringLiteral("chkDSCP"),
          QCoreApplication::translate("PrefZMemoPage", "ZMemo上で動作するスクリプトと連動させる")) {
    makeHeading(this, {0, 26, 427, 18},
                QCoreApplication::translate("PrefZMemoPage", " メッセージを受信できるZMemoスクリプト"));
    lstScript = makeList(this, QStringLiteral("lstScript"), {0, 46, 427, 70});
    // The list just shows what was found; a test send takes no choice from it.
    lstScript->setSelectionMode(QAbstractItemView::NoSelection);
    lstScript->setAccessibleName(
        QCoreApplication::translate("PrefZMemoPage", "メッセージを受信できるZMemoスクリプト"));
    cmdScan = makeButton(this, QStringLiteral("cmdScan"), {0, 120, 200, 24},
                         QCoreApplication::translate("PrefZMemoPage", "スクリプトをスキャン"));
    cmdSendTest = makeButton(this, QStringLiteral("cmdSendTest"), {227, 120, 200, 24},
                             QCoreApplication::translate("PrefZMemoPage", "送信テスト"));
    buildReplyArea(QStringLiteral("txtResZMemo"));

    connect(cmdScan, &QPushButton::clicked, this, &PrefZMemoPage::scanScripts);
    connect(cmdSendTest, &QPushButton::clicked, this, &PrefZMemoPage::sendTest);
}

void PrefZMemoPage::fill(const PrefValues &values) {
    switch_->setChecked(values.chkDSCP);
}

void PrefZMemoPage::take(PrefValues &values) const {
    values.chkDSCP = switch_->isChecked();
}

void PrefZMemoPage::scanScripts() {
    const ProcedureScope procedure(ctx_, QStringLiteral("cmdScan_Click"));
    // Both buttons are passed as starters, so neither a scan nor a send can begin while the other
    // is under way.
    test({cmdScan, cmdSendTest}, [this](AppContext &exchangeContext) -> ExchangeWorker::Shown {
        const QString reply = ScanZMemoScripts(exchangeContext);
        // Read on the exchange thread right after the scan, and turned into plain lines for the
        // page to show later.
        const QStringList scripts = zmemoScriptLines(notifyState(exchangeContext).ZMemoScripts);
        return [this, showReplyText = showingReply(reply), scripts] {
            showReplyText();
            // Replaces the lines of the scan before instead of adding to them.
            lstScript->clear();
            lstScript->addItems(scripts);
        };
    });
}

// Posts to the scripts that the page's last scan found.
void PrefZMemoPage::sendTest() {
    const ProcedureScope procedure(ctx_, QStringLiteral("cmdSendTest_Click"));
    test({cmdScan, cmdSendTest}, [this](AppContext &exchangeContext) {
        return showingReply(PostToScripts(exchangeContext, DscpTestMessage));
    });
}
