/*
 * Builds the SSTP preferences page and carries its values between the widgets and a PrefValues.
 * fill() loads the widgets and take() reads them back. The test button uses neither: it hands the
 * current port and script text to TestSstp and shows the answer in the reply box.
 */
#include "ui/PrefSstpPage.h"

#include "engine/notify/Sstp.h"
#include "ui/ExchangeWait.h"
#include "ui/SavableText.h"
#include "ui/TextBoxes.h"
#include "ui/WindowParts.h"

PrefSstpPage::PrefSstpPage(AppContext &ctx, QWidget *parent) : QWidget(parent), ctx_(ctx) {
    chkSSTP = makeCheckBox(this, QStringLiteral("chkSSTP"), {0, 0, 427, 20},
                           QStringLiteral("伺か、または互換ソフトと連動させる"));
    makeLabel(this, {}, {0, 26, 80, 22}, QStringLiteral("ポート番号"));
    cboPort = new QComboBox(this);
    cboPort->setObjectName(QStringLiteral("cboPort"));
    cboPort->setGeometry(84, 26, 90, 22);
    cboPort->setEditable(true);
    // A typed port stays in the edit field; Enter does not add it to the choices.
    cboPort->setInsertPolicy(QComboBox::NoInsert);
    selectAllOnFocus(cboPort);
    makeLabel(this, {}, {180, 26, 247, 22}, QStringLiteral("(SSPは9821、伺かは9801が既定値)"));

    makeHeading(this, {0, 54, 427, 18}, QStringLiteral(" 送信するさくらスクリプト"));
    txtSendMes = makeTextBox(this, QStringLiteral("txtSendMes"), {0, 74, 427, 22});
    // The template is kept in norvane.ini and sent in the code page.
    keepTextSavable(txtSendMes);
    makeLabel(this, {}, {0, 98, 427, 18},
              QStringLiteral("↑このテキストボックスの内容がSSTP命令として送信されます。"));
    cmdSendSSTP =
        makeButton(this, QStringLiteral("cmdSendSSTP"), {0, 120, 120, 24}, QStringLiteral("送信テスト"));
    makeHeading(this, {0, 150, 427, 18}, QStringLiteral(" 応答メッセージ"));
    txtResMsg = makeReplyBox(this, QStringLiteral("txtResMsg"), {0, 170, 427, 60});

    connect(cmdSendSSTP, &QPushButton::clicked, this, &PrefSstpPage::sendTest);
}

void PrefSstpPage::fill(const PrefValues &values) {
    chkSSTP->setChecked(values.chkSSTP);
    // The choices go in before the text, so that refilling cannot disturb the saved port. The box
    // is editable, so a port that is not among them still shows.
    refillCombo(cboPort, SstpPortChoices);
    cboPort->setCurrentText(values.cboPort);
    txtSendMes->setText(values.txtSendMes);
    // The reply is no preference: take() leaves it out, and an earlier test's answer is dropped
    // here.
    txtResMsg->clear();
}

void PrefSstpPage::take(PrefValues &values) const {
    values.chkSSTP = chkSSTP->isChecked();
    values.cboPort = cboPort->currentText();
    values.txtSendMes = txtSendMes->text();
}

// The boxes as they stand, before "設定".
void PrefSstpPage::sendTest() {
    // Set before the exchange, because a fatal error's text is built with this name.
    ctx_.CurrentProcName = QStringLiteral("cmdSendSSTP_Click");
    showReply(txtResMsg, waitForExchange({cmdSendSSTP}, [this] {
                  return TestSstp(ctx_, cboPort->currentText(), txtSendMes->text());
              }));
}
