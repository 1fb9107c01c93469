#include "ui/preferences/PrefZMemoPage.h"

#include "data/ProcedureScope.h"
#include "engine/notify/ZMemo.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

PrefZMemoPage::PrefZMemoPage(AppContext &ctx, QWidget *parent)
    : PrefExchangePage(
          ctx, parent, QStringLiteral("chkDSCP"),
          QCoreApplication::translate("PrefZMemoPage", "ZMemo上で動作するスクリプトと連動させる")) {
    makeHeading(this, {0, 26, 427, 18},
                QCoreApplication::translate("PrefZMemoPage", " メッセージを受信できるZMemoスクリプト"));
    lstScript = makeList(this, QStringLiteral("lstScript"), {0, 46, 427, 70});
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
    test({cmdScan, cmdSendTest}, [this] { return ScanZMemoScripts(ctx_); });
    lstScript->clear();
    lstScript->addItems(zmemoScriptLines(notifyState(ctx_).ZMemoScripts));
}

void PrefZMemoPage::sendTest() {
    const ProcedureScope procedure(ctx_, QStringLiteral("cmdSendTest_Click"));
    test({cmdScan, cmdSendTest}, [this] { return PostToScripts(ctx_, DscpTestMessage); });
}
