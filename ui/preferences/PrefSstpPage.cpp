/*
 * Lets the user enter the port and script for SSTP and try them out before they are taken over.
 * fill and take carry the switch, the port and the script between PrefValues and the widgets.
 * sendTest copies port and script from the boxes and has the base class run TestSstp with them on
 * the exchange thread; the reply ends up in the box made by buildReplyArea.
 */
#include "ui/preferences/PrefSstpPage.h"

#include "data/ProcedureScope.h"
#include "engine/notify/Sstp.h"
#include "ui/parts/SavableText.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

PrefSstpPage::PrefSstpPage(AppContext &ctx, QWidget *parent)
    : PrefExchangePage(ctx, parent, QStringLiteral("mascot host test"), QStringLiteral("chkSSTP"),
                       QCoreApplication::translate("PrefSstpPage", "伺か、または互換ソフトと連動させる")) {
    QLabel *portCaption =
        makeCaption(this, {}, {0, 26, 80, 22}, QCoreApplication::translate("PrefSstpPage", "ポート番号"));
    cboPort = makeFreeTextCombo(this, QStringLiteral("cboPort"), {84, 26, 90, 22});
    // The port is kept in norvane.ini as typed.
    keepTextSavable(cboPort->lineEdit());
    captionOf(portCaption, cboPort);
    makeCaption(this, {}, {180, 26, 247, 22},
                QCoreApplication::translate("PrefSstpPage", "(SSPは9821、伺かは9801が既定値)"));

    makeHeading(this, {0, 54, 427, 18},
                QCoreApplication::translate("PrefSstpPage", " 送信するさくらスクリプト"));
    txtSendMes = makeTextBox(this, QStringLiteral("txtSendMes"), {0, 74, 427, 22});
    txtSendMes->setAccessibleName(QCoreApplication::translate("PrefSstpPage", "送信するさくらスクリプト"));
    // The template is kept in norvane.ini and sent in the code page.
    keepTextSavable(txtSendMes);
    makeLabel(this, {}, {0, 98, 427, 18},
              QCoreApplication::translate("PrefSstpPage",
                                          "↑このテキストボックスの内容がSSTP命令として送信されます。"));
    cmdSendSSTP = makeButton(this, QStringLiteral("cmdSendSSTP"), {0, 120, 120, 24},
                             QCoreApplication::translate("PrefSstpPage", "送信テスト"));
    buildReplyArea(QStringLiteral("txtResMsg"));

    connect(cmdSendSSTP, &QPushButton::clicked, this, &PrefSstpPage::sendTest);
}

void PrefSstpPage::fill(const PrefValues &values) {
    switch_->setChecked(values.chkSSTP);
    // The choices go in before the port, so that refilling the list cannot displace the text
    // shown. The box is editable and also takes a port that is not among the choices.
    refillCombo(cboPort, SstpPortChoices);
    cboPort->setCurrentText(values.cboPort);
    txtSendMes->setText(values.txtSendMes);
    reply_->clear();
}

void PrefSstpPage::take(PrefValues &values) const {
    values.chkSSTP = switch_->isChecked();
    values.cboPort = cboPort->currentText();
    values.txtSendMes = txtSendMes->text();
}

void PrefSstpPage::sendTest() {
    const ProcedureScope procedure(ctx_, QStringLiteral("cmdSendSSTP_Click"));
    // Both texts are copied here, on the page's thread, because the lambda's body runs on the
    // exchange thread, where widgets must not be read.
    test({cmdSendSSTP},
         [this, port = cboPort->currentText(), script = txtSendMes->text()](AppContext &exchangeContext) {
             return showingReply(TestSstp(exchangeContext, port, script));
         });
}
