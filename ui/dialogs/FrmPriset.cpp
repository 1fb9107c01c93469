/*
 * Shows a pending entry and stores it on the preset chosen from a list. showPriset copies the
 * entry into pending_, fills the labels and the list, and waits in exec(). The store button then
 * passes pending_ and the chosen position to registerPreset; success sends presetsChanged and
 * hides the dialog, which lets showPriset return.
 */
#include "ui/dialogs/FrmPriset.h"

#include "core/Helpers.h"
#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

FrmPriset::FrmPriset(AppContext &ctx, QWidget *parent)
    : ModalDialog(QStringLiteral("frmPriset"), QCoreApplication::translate("FrmPriset", "プリセットに登録"),
                  {375, 195}, parent),
      ctx_(ctx) {
    // Must run before the connects below, which use the buttons it makes.
    buildLayout();
    connect(btnSetTime, &QPushButton::clicked, this, &FrmPriset::clickPrisetMemory);
    connect(btnCancel, &QPushButton::clicked, this, &FrmPriset::reject);
}

void FrmPriset::buildLayout() {
    makeLabel(this, QStringLiteral("Label5"), {20, 16, 289, 13},
              QCoreApplication::translate("FrmPriset", "下記の予定情報をプリセット領域に記憶します。"));
    makeLabel(this, QStringLiteral("Label1"), {56, 56, 57, 13},
              QCoreApplication::translate("FrmPriset", "所要時間"));
    lblTime = makeLabel(this, QStringLiteral("lblTime"), {132, 56, 181, 13});
    makeLabel(this, QStringLiteral("Label2"), {56, 76, 57, 13},
              QCoreApplication::translate("FrmPriset", "カテゴリ"));
    lblCat = makeLabel(this, QStringLiteral("lblCat"), {132, 76, 181, 13});
    makeLabel(this, QStringLiteral("Label3"), {56, 96, 57, 13},
              QCoreApplication::translate("FrmPriset", "メモ"));
    lblMemo = makeLabel(this, QStringLiteral("lblMemo"), {132, 96, 177, 13});
    // A label left to itself guesses whether its text is rich text; as plain text a memo such as
    // "<b>" is shown letter by letter.
    for (QLabel *shown : {lblCat, lblMemo})
        shown->setTextFormat(Qt::PlainText);
    QLabel *label4 = makeLabel(this, QStringLiteral("Label4"), {28, 136, 133, 13},
                               QCoreApplication::translate("FrmPriset", "保存先のプリセット番号"));
    // Eleven characters of the common label size need 143 pixels; nine points fit the 133.
    label4->setFont(gothicFont(12));
    cboPriset = makeDropDown(this, QStringLiteral("cboPriset"), {164, 132, 189, 21});
    btnSetTime = makeButton(this, QStringLiteral("btnSetTime"), {108, 160, 133, 29},
                            QCoreApplication::translate("FrmPriset", "プリセットに設定(&S)"));
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), {248, 160, 105, 29},
                           QCoreApplication::translate("FrmPriset", "キャンセル"));
    captionOf(label4, cboPriset);
    // Enter stores, as in the entry dialog that opened this one.
    btnSetTime->setAutoDefault(true);
    // An auto-default button becomes the default while it has the focus, so Enter on this one
    // cancels rather than stores.
    btnCancel->setAutoDefault(true);
    btnSetTime->setDefault(true);
    QWidget::setTabOrder(cboPriset, btnSetTime);
    QWidget::setTabOrder(btnSetTime, btnCancel);
}

void FrmPriset::showPriset(const TimedEntry &pending) {
    const ProcedureScope procedure(ctx_, QStringLiteral("showPriset"));
    // A copy, so that the button stores exactly the values shown here.
    pending_ = pending;
    // A duration of zero or less leaves the label empty.
    lblTime->setText(pending.durationSec > 0 ? formatDuration(pending.durationSec) : QString());
    lblCat->setText(shownCategoryName(ctx_, pending.category));
    lblMemo->setText(pending.memo);
    // The dialog can be shown again, and without this the choices of the last time would stay in
    // the list.
    cboPriset->clear();
    cboPriset->addItems(presetChoices(ctx_));
    cboPriset->setCurrentIndex(0);
    cboPriset->setFocus();
    exec();
}

// A cancelled question leaves the dialog open for another choice.
void FrmPriset::clickPrisetMemory() {
    const ProcedureScope procedure(ctx_, QStringLiteral("clickPrisetMemory"));
    // The position goes over as it is, so the order of presetChoices decides which preset is
    // written.
    if (!registerPreset(ctx_, cboPriset->currentIndex(), pending_))
        return;
    // Sent while exec() still runs, so directly connected receivers are done before showPriset
    // returns.
    emit presetsChanged();
    hide();
}
