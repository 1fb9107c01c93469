/*
 * Collects a timed entry: a duration in three boxes, a memo, a category and a sub-category. A
 * change in a duration box reaches checkEstimate, which shows the estimate and enables the two
 * storing buttons only while it is usable. Choosing a category can refill the sub-category list,
 * and the choice there sets the remarks. Both storing buttons read the controls through
 * entryShown; one adds the entry, the other hands it to the preset dialog. prepare loads the lists
 * and clears the last entry, so it belongs before each showing.
 */
#include "ui/dialogs/FrmTime.h"

#include "core/Helpers.h"
#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "engine/TimeEntry.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

// Only marked for translation here, since these constants are set before a translator can be
// installed; the text is looked up when a control gets its tip.
const char *const DurationTip = QT_TRANSLATE_NOOP("FrmTime", "所要時間を入力します。");
const char *const StepTip = QT_TRANSLATE_NOOP("FrmTime", "所要時間を調整します。時分秒は連動します。");

// One kind of step button; each kind is made once for hours, minutes and seconds, twelve buttons
// in all.
struct StepButton {
    const char *suffix; // "10P" names the +10 button of its box
    qint32 step;
    int tensOrOnes; // 0 for the tens on the left, 1 for the ones
    int y;
    const char *picture;
};
// The order counts: setTabOrder takes kinds 0 and 1 as the plus pair and 2 and 3 as the minus
// pair, tens before ones in both.
constexpr StepButton stepKinds[] = {
    {"10P", 10, 0, 8, "step-up-double.svg"},
    {"1P", 1, 1, 8, "step-up.svg"},
    {"10M", -10, 0, 48, "step-down-double.svg"},
    {"1M", -1, 1, 48, "step-down.svg"},
};

struct DurationUnit {
    const char *name; // of the box after "txt" and of its buttons after "btn"
    const char *unit; // for TextBoxPlusMinus2
    int stepLeft;     // x of the tens buttons; the ones are 16 to the right
    const char *caption;
};
// Each stepLeft is 8 pixels right of its box's left edge: the boxes start at 72, 148 and 224. A
// unit's place in this table is also its first index in stepButtons.
constexpr DurationUnit units[] = {{"HH", "H", 80, QT_TRANSLATE_NOOP("FrmTime", "時間")},
                                  {"MM", "M", 156, QT_TRANSLATE_NOOP("FrmTime", "分")},
                                  {"SS", "S", 232, QT_TRANSLATE_NOOP("FrmTime", "秒")}};

QLineEdit *makeDurationBox(QWidget *parent, const QString &name, QRect geometry, int maxLength) {
    QLineEdit *box = makeDigitsBox(parent, name, geometry, maxLength);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setToolTip(QCoreApplication::translate("FrmTime", DurationTip));
    return box;
}

} // namespace

FrmTime::FrmTime(AppContext &ctx, QWidget *parent)
    : ModalDialog(QStringLiteral("frmTime"), QCoreApplication::translate("FrmTime", "予定を追加"), {332, 288},
                  parent),
      ctx_(ctx) {
    // Has to come first: the other two calls use the boxes and buttons made here.
    buildLayout();
    setTabOrder();
    connectControls();
}

void FrmTime::buildLayout() {
    QLabel *durationCaption = makeLabel(this, QStringLiteral("Label1"), {12, 32, 57, 13},
                                        QCoreApplication::translate("FrmTime", "所要時間"));
    txtHH =
        withUnit(makeDurationBox(this, QStringLiteral("txtHH"), {72, 24, 41, 25}, 3),
                 QStringLiteral("Label4"), {116, 32, 29, 21}, QCoreApplication::translate("FrmTime", "時間"));
    // Three digits fit here, as in the hours box, so 120 minutes can be typed; the seconds box
    // takes two.
    txtMM =
        withUnit(makeDurationBox(this, QStringLiteral("txtMM"), {148, 24, 41, 25}, 3),
                 QStringLiteral("Label5"), {192, 32, 29, 21}, QCoreApplication::translate("FrmTime", "分"));
    txtSS =
        withUnit(makeDurationBox(this, QStringLiteral("txtSS"), {224, 24, 41, 25}, 2),
                 QStringLiteral("Label6"), {264, 32, 29, 21}, QCoreApplication::translate("FrmTime", "秒"));
    captionOf(durationCaption, txtHH);
    buildStepButtons();

    lblNeeds = makeLabel(this, QStringLiteral("lblNeeds"), {68, 68, 253, 25},
                         QCoreApplication::translate("FrmTime", "所要時間"), CentredText);
    QFont needsFont = minchoFont(19); // 14.25 points
    needsFont.setBold(true);
    lblNeeds->setFont(needsFont);
    lblNeeds->setToolTip(QCoreApplication::translate("FrmTime", "所要時間"));

    QLabel *memoCaption = makeLabel(this, QStringLiteral("Label9"), {8, 100, 57, 13},
                                    QCoreApplication::translate("FrmTime", "メモ"));
    txtMemo = makeMemoBox(this, QStringLiteral("txtMemo"), {68, 96, 253, 21});
    captionOf(memoCaption, txtMemo);
    Command3 = makeButton(this, QStringLiteral("Command3"), {128, 124, 113, 21},
                          QCoreApplication::translate("FrmTime", "↑　転写　↑"),
                          QCoreApplication::translate("FrmTime", "選択した内容を転写します。"));

    QLabel *categoryCaption = makeLabel(this, QStringLiteral("Label2"), {8, 160, 57, 13},
                                        QCoreApplication::translate("FrmTime", "カテゴリ"));
    cboCat = makeDropDown(this, QStringLiteral("cboCat"), {68, 152, 165, 21},
                          QCoreApplication::translate("FrmTime", "予定のカテゴリを選択します。"));
    captionOf(categoryCaption, cboCat);
    cboSubCat = makeDropDown(this, QStringLiteral("cboSubCat"), {68, 180, 249, 21},
                             QCoreApplication::translate("FrmTime", "予定のサブカテゴリを選択します。"));
    cboSubCat->setAccessibleName(tr("サブカテゴリ"));
    lblRemarks = makeLabel(this, QStringLiteral("lblRemarks"), {16, 208, 297, 41});
    // Remarks that contain angle brackets are shown as written, not read as rich text.
    lblRemarks->setTextFormat(Qt::PlainText);
    lblRemarks->setWordWrap(true);
    lblRemarks->setToolTip(QCoreApplication::translate("FrmTime", "情報表示領域です。"));

    btnMem = makeButton(
        this, QStringLiteral("btnMem"), {8, 256, 65, 29}, QCoreApplication::translate("FrmTime", "記憶(&M)"),
        QCoreApplication::translate("FrmTime", "表示中の予定をプリセットボタンに記憶します。"));
    btnSetTime = makeButton(this, QStringLiteral("btnSetTime"), {80, 256, 133, 29},
                            QCoreApplication::translate("FrmTime", "タイマーをセット(&S)"),
                            QCoreApplication::translate("FrmTime", "予定をセットします。"));
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), {220, 256, 105, 29},
                           QCoreApplication::translate("FrmTime", "キャンセル"),
                           QCoreApplication::translate("FrmTime", "キャンセル"));
    // No duration is entered yet; checkEstimate enables both buttons once there is a usable one.
    btnMem->setEnabled(false);
    btnSetTime->setEnabled(false);
    // Enter sets the entry while it can be set; a push button that has the focus takes Enter for
    // itself, as in any dialog.
    for (QPushButton *button : {Command3, btnMem, btnSetTime, btnCancel})
        button->setAutoDefault(true);
    btnSetTime->setDefault(true);
}

// Fills stepButtons, first index the unit and second the kind, the same pair of indices that
// setTabOrder and connectControls use.
void FrmTime::buildStepButtons() {
    for (std::size_t u = 0; u < std::size(units); ++u) {
        for (std::size_t k = 0; k < std::size(stepKinds); ++k) {
            const StepButton &kind = stepKinds[k];
            // The hours with the first kind give "btnHH10P".
            const QString name =
                QStringLiteral("btn") + QLatin1String(units[u].name) + QLatin1String(kind.suffix);
            // The seconds' +10 button is wider than the others.
            const int width = name == u"btnSS10P" ? 21 : 17;
            // The minutes' +1 button lies at x 156 + 16 * 1 = 172. At 16 apart and 17 wide,
            // neighbours share one column of pixels.
            QToolButton *button =
                makePictureButton(this, name, {units[u].stepLeft + 16 * kind.tensOrOnes, kind.y, width, 17},
                                  QLatin1String(kind.picture), tr(StepTip));
            button->setIconSize({11, 11});
            // Reached with Tab after the other controls; a click leaves the focus in its box.
            const QString unit = tr(units[u].caption);
            // The wording carries the direction and the number stays positive: a step of -10 is
            // read as "reduce by 10".
            button->setAccessibleName(kind.step > 0 ? tr("%1を%2増やす").arg(unit).arg(kind.step)
                                                    : tr("%1を%2減らす").arg(unit).arg(-kind.step));
            stepButtons[u][k] = button;
        }
    }
}

// Chains the ten main controls first and the twelve step buttons after them. This member hides
// QWidget's static function of the same name, so the call below has to name QWidget.
void FrmTime::setTabOrder() {
    QList<QWidget *> order{txtHH,  txtMM,     txtSS,  txtMemo,    Command3,
                           cboCat, cboSubCat, btnMem, btnSetTime, btnCancel};
    // The six plus buttons box by box, tens first; then the six minus buttons the same way.
    for (std::size_t firstKind : {0, 2})
        for (std::size_t u = 0; u < std::size(units); ++u)
            for (std::size_t k = firstKind; k < firstKind + 2; ++k)
                order.append(stepButtons[u][k]);
    // Starts at 1 because each link needs the control before it: 22 controls give 21 links, made
    // from front to back so that each one extends the chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FrmTime::connectControls() {
    for (QLineEdit *box : {txtHH, txtMM, txtSS}) {
        // textChanged also comes when the program sets a text, so stepDuration needs no check of
        // its own.
        connect(box, &QLineEdit::textChanged, this, &FrmTime::checkEstimate);
        connect(box, &QLineEdit::editingFinished, this, &FrmTime::checkEstimate);
    }
    // Each lambda copies u and k: a click on the seconds' minus ten calls stepDuration with "S"
    // and -10.
    for (std::size_t u = 0; u < std::size(units); ++u)
        for (std::size_t k = 0; k < std::size(stepKinds); ++k)
            connect(stepButtons[u][k], &QToolButton::clicked, this,
                    [this, u, k] { stepDuration(QLatin1String(units[u].unit), stepKinds[k].step); });
    // This signal comes for the program's own changes too, which is why the lists are refilled
    // under a QSignalBlocker.
    connect(cboCat, &QComboBox::currentIndexChanged, this, &FrmTime::changeCboCat);
    connect(cboSubCat, &QComboBox::currentIndexChanged, this, &FrmTime::changeCboSubCat);
    connect(Command3, &QPushButton::clicked, this, &FrmTime::setCarbonCopy);
    connect(btnSetTime, &QPushButton::clicked, this, &FrmTime::clickSetTime);
    connect(btnMem, &QPushButton::clicked, this, &FrmTime::clickMemory);
    connect(btnCancel, &QPushButton::clicked, this, &FrmTime::clickCancel);
}

// Brings the dialog back to an empty entry with fresh lists, since a dialog that was only hidden
// keeps its contents.
void FrmTime::prepare() {
    const ProcedureScope procedure(ctx_, QStringLiteral("showFrmTime"));
    for (QLineEdit *box : {txtMemo, txtHH, txtMM, txtSS})
        box->clear();
    // Set after the clearing, which can change this label through checkEstimate. A box that was
    // already empty sends no textChanged, so the label and both buttons are set here in any case.
    lblNeeds->setText(QCoreApplication::translate("FrmTime", "所要時間不明"));
    btnSetTime->setEnabled(false);
    btnMem->setEnabled(false);
    {
        // Otherwise clear() and addItems would each run changeCboCat, the first with no category
        // selected.
        const QSignalBlocker quiet(cboCat);
        cboCat->clear();
        cboCat->addItems(categoryChoices(ctx_));
    }
    lblRemarks->clear();
    cboCat->setCurrentIndex(0);
    // Called directly: the refill has already selected the first entry, so setCurrentIndex(0)
    // changes nothing and sends no signal.
    changeCboCat();
    // changeCboCat fills the list only for a category that offers sub-categories; this fills it
    // for the others too, so that a hidden list does not keep the last use's choices.
    fillSubCategories(GetCategoryCDbyPos(ctx_, cboCat->currentIndex(), true));
    txtHH->setFocus();
}

// The list of a category's sub-categories, "-----" chosen, whose remarks are then shown.
void FrmTime::fillSubCategories(qint32 category) {
    {
        const QSignalBlocker quiet(cboSubCat);
        cboSubCat->clear();
        cboSubCat->addItems(subCategoryChoices(ctx_, category));
        // addItems selects the first entry by itself; -1 takes that back when ctx_.SubCategories
        // is empty.
        cboSubCat->setCurrentIndex(ctx_.SubCategories.isEmpty() ? -1 : 0);
    }
    // Makes up for the signal held back above; with nothing selected the remarks keep their text.
    if (cboSubCat->currentIndex() == 0)
        changeCboSubCat();
}

// Estimates the duration anew from the three boxes and brings the label and both storing buttons
// in line with it. The answer is also what entryShown goes by.
bool FrmTime::checkEstimate() {
    const ProcedureScope procedure(ctx_, QStringLiteral("checkEstimate"));
    const DurationEstimate estimate = estimateDuration(txtHH->text(), txtMM->text(), txtSS->text());
    lblNeeds->setText(estimate.text);
    btnSetTime->setEnabled(estimate.usable());
    btnMem->setEnabled(estimate.usable());
    return estimate.usable();
}

void FrmTime::stepDuration(const QString &unit, qint32 step) {
    const ProcedureScope procedure(ctx_, QStringLiteral("TextBoxPlusMinus2"));
    // All three texts go in and come back, because a step in one unit may change the others, as
    // the buttons' tip says.
    QString hours = txtHH->text(), minutes = txtMM->text(), seconds = txtSS->text();
    TextBoxPlusMinus2(hours, minutes, seconds, unit, step);
    // Every box that changes runs checkEstimate, so the label may briefly mix new hours with old
    // minutes; it is right after the last box.
    txtHH->setText(hours);
    txtMM->setText(minutes);
    txtSS->setText(seconds);
}

// Runs when the category changes and from prepare. Where no sub-categories are offered, only the
// visibility changes: the hidden list keeps its position, which setCarbonCopy and entryShown still
// pass on.
void FrmTime::changeCboCat() {
    const ProcedureScope procedure(ctx_, QStringLiteral("changeCboCat"));
    const qint32 category = GetCategoryCDbyPos(ctx_, cboCat->currentIndex(), true);
    // The list keeps its old content while hidden.
    const bool offered = offersSubCategories(category);
    if (offered)
        fillSubCategories(category);
    cboSubCat->setVisible(offered);
    lblRemarks->setVisible(offered);
}

void FrmTime::changeCboSubCat() {
    const ProcedureScope procedure(ctx_, QStringLiteral("changeCboSubCat"));
    // Both positions are needed, since a place in the sub-category list means something only
    // within its category.
    lblRemarks->setText(subCategoryRemarks(ctx_, cboCat->currentIndex(), cboSubCat->currentIndex()));
}

void FrmTime::setCarbonCopy() {
    const ProcedureScope procedure(ctx_, QStringLiteral("setCarbonCopy"));
    const CarbonCopy copy =
        carbonCopy(ctx_, cboCat->currentIndex(), cboSubCat->currentIndex(), cboCat->currentText());
    setMemoText(txtMemo, copy.memo);
    // Without a duration in the copy the boxes keep what was typed; with one, all three are
    // replaced.
    if (copy.durationSec) {
        const std::array<QString, 3> boxes = durationBoxTexts(*copy.durationSec);
        txtHH->setText(boxes[0]);
        txtMM->setText(boxes[1]);
        txtSS->setText(boxes[2]);
    }
    // setText sends no signal for an unchanged text, and the copy may bring no duration, so the
    // label and buttons are brought up to date here in either case.
    checkEstimate();
}

// Reads the entry from the controls, or gives none when the duration is not usable. It checks
// again itself and does not rely on the buttons having been disabled.
std::optional<TimedEntry> FrmTime::entryShown() {
    if (!checkEstimate())
        return std::nullopt;
    // checkEstimate answers only yes or no, so the same texts are estimated once more for the
    // seconds.
    const qint32 seconds = estimateDuration(txtHH->text(), txtMM->text(), txtSS->text()).seconds;
    return enteredEntry(ctx_, seconds, cboCat->currentIndex(), cboSubCat->currentIndex(), txtMemo->text());
}

void FrmTime::clickSetTime() {
    const ProcedureScope procedure(ctx_, QStringLiteral("clickSetTime"));
    // Without a usable duration nothing is added and the dialog stays open with its contents.
    if (const std::optional<TimedEntry> entry = entryShown()) {
        addEntryLasting(ctx_, *entry);
        hide();
    }
}

// The dialog stays open under the registration dialog.
void FrmTime::clickMemory() {
    const ProcedureScope procedure(ctx_, QStringLiteral("clickMemory"));
    if (const std::optional<TimedEntry> entry = entryShown()) {
        // Returns only once the registration dialog is hidden, so the focus below moves after the
        // user has stored or cancelled.
        frmPriset().showPriset(*entry);
        // The user goes on here: the focus comes back to the button that opened the preset dialog.
        activateWindow();
        btnMem->setFocus(Qt::OtherFocusReason);
    }
}

void FrmTime::clickCancel() {
    const ProcedureScope procedure(ctx_, QStringLiteral("clickCancel"));
    // Naming QDialog calls its reject directly, past an override in a class derived from it.
    QDialog::reject();
}

FrmPriset &FrmTime::frmPriset() {
    // Made at the first use and kept for later ones; with this dialog as its parent, it is deleted
    // together with it.
    if (!frmPriset_) {
        frmPriset_ = new FrmPriset(ctx_, this);
        // Connected only when the dialog is made: done at every call, it would add a connection
        // each time, and one stored preset would be reported several times.
        connect(frmPriset_, &FrmPriset::presetsChanged, this, &FrmTime::presetsChanged);
    }
    return *frmPriset_;
}
