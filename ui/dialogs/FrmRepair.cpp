/*
 * Takes a ship's level, class and hit points and shows the repair time that the free function
 * calcRepair works out. showRepair loads base_ and the class list, so it has to run before a
 * calculation. The button and Enter in a box both lead to the member calcRepair, which passes on
 * the boxes' text, shows the answer and moves the focus to the box the result names. resultClass_
 * ties the shown answer to its class from one opening to the next.
 */
#include "ui/dialogs/FrmRepair.h"

#include "data/ProcedureScope.h"
#include "ui/parts/Accessibility.h"
#include "ui/parts/Shortcuts.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

namespace {

// The result line before a calculation.
const char *const NoResult = QT_TRANSLATE_NOOP("FrmRepair", "所要時間");

} // namespace

FrmRepair::FrmRepair(AppContext &ctx, QWidget *parent)
    : FixedWindow(QStringLiteral("frmRepair"), {379, 215}, QColor(255, 224, 192), parent), ctx_(ctx) {
    setWindowTitle(QCoreApplication::translate("FrmRepair", "修理時間計算器"));
    setFont(labelFont());
    buildLayout();
    connect(btnCalc, &QPushButton::clicked, this, &FrmRepair::calcRepair);
    bindKey(this, QKeySequence(Qt::Key_Escape), [this] { close(); });
    // Enter in a box calculates, as the button does.
    for (QLineEdit *box : {txtLevel, txtHP, txtMaxHP})
        connect(box, &QLineEdit::returnPressed, this, &FrmRepair::calcRepair);
}

void FrmRepair::buildLayout() {
    makeLabel(this, QStringLiteral("Label5"), {16, 8, 289, 13},
              QCoreApplication::translate("FrmRepair", "入力した内容から修理時間を計算します。"));
    QLabel *levelCaption = makeCaption(this, QStringLiteral("Label1"), {16, 32, 81, 25},
                                       QCoreApplication::translate("FrmRepair", "レベル(1～99)"));
    // The caption is a few pixels wider than its place before the level box; narrower letters
    // end it, closing bracket included, clear of the box's frame, each letter still whole.
    QFont narrower = levelCaption->font();
    // Stretch is a percentage of the normal letter width. The caption's place, 81 pixels from x
    // 16, ends at 97, while the level box already begins at 96.
    narrower.setStretch(88);
    levelCaption->setFont(narrower);
    // Two digits cover the caption's 1 to 99, but the box can still be empty when the text is
    // read.
    txtLevel = makeDigitsBox(this, QStringLiteral("txtLevel"), {96, 32, 41, 25}, 2);
    captionOf(levelCaption, txtLevel);
    QLabel *classCaption = makeCaption(this, QStringLiteral("Label2"), {16, 64, 57, 24},
                                       QCoreApplication::translate("FrmRepair", "艦種"));
    cboShipType = makeDropDown(this, QStringLiteral("cboShipType"), {96, 64, 269, 24});
    captionOf(classCaption, cboShipType);
    cboShipType->setFont(gothicFont(16));
    QLabel *hpCaption = makeCaption(this, QStringLiteral("Label3"), {16, 96, 81, 25},
                                    QCoreApplication::translate("FrmRepair", "現HP/最大HP"));
    txtHP = makeDigitsBox(this, QStringLiteral("txtHP"), {96, 96, 41, 25}, 3);
    captionOf(hpCaption, txtHP);
    // One caption stands for both hit point boxes, so each needs an accessible name of its own.
    txtHP->setAccessibleName(tr("現HP"));
    makeCaption(this, QStringLiteral("Label4"), {144, 96, 17, 25}, QStringLiteral("/"));
    txtMaxHP = makeDigitsBox(this, QStringLiteral("txtMaxHP"), {160, 96, 41, 25}, 3);
    txtMaxHP->setAccessibleName(tr("最大HP"));
    // NoResult is only marked for translation where it is defined; tr looks it up here, in the
    // same context, FrmRepair.
    lblNeeds = makeLabel(this, QStringLiteral("lblNeeds"), {16, 136, 349, 25}, tr(NoResult));
    QFont result = minchoFont(19);
    result.setBold(true);
    lblNeeds->setFont(result);
    btnCalc = makeButton(this, QStringLiteral("btnCalc"), {120, 176, 133, 29},
                         QCoreApplication::translate("FrmRepair", "修理時間を計算"));

    setTabOrder(txtLevel, cboShipType);
    setTabOrder(cboShipType, txtHP);
    setTabOrder(txtHP, txtMaxHP);
    setTabOrder(txtMaxHP, btnCalc);
}

void FrmRepair::showRepair() {
    const ProcedureScope procedure(ctx_, QStringLiteral("showRepair"));
    base_ = repairBaseTable();
    cboShipType->clear();
    cboShipType->addItems(repairShipClasses());
    // After a calculation for position 3, resultClass_ is 3 and the position here is 0, so the
    // line below goes back to the placeholder; an answer for position 0 stays.
    cboShipType->setCurrentIndex(0);
    // A result stays only beside the class it was computed for.
    if (resultClass_ != cboShipType->currentIndex())
        lblNeeds->setText(tr(NoResult));
    show();
    raise();
    activateWindow();
}

void FrmRepair::calcRepair() {
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no arguments.
    const RepairResult result = ::calcRepair(ctx_, base_, txtLevel->text(), cboShipType->currentIndex(),
                                             txtHP->text(), txtMaxHP->text());
    lblNeeds->setText(result.text);
    // Comes after setText, so the label already holds the new answer.
    announce(lblNeeds);
    // Recorded for every answer, also one that sends the user back to a box.
    resultClass_ = cboShipType->currentIndex();
    switch (result.focus) {
    case RepairBox::Level:
        txtLevel->setFocus();
        break;
    case RepairBox::Hp:
        txtHP->setFocus();
        break;
    case RepairBox::MaxHp:
        txtMaxHP->setFocus();
        break;
    // The focus stays where it was, on the button or in the box where Enter was pressed.
    case RepairBox::None:
        break;
    }
}
