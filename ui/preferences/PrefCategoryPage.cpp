/*
 * Shows two panels in the same place, chosen by cboCatMenu: one renames and adds categories, the
 * other displays sub-categories read-only. Selections drive the display: a line in lstCTG fills
 * the name box, while a category in cboCTG refills lstEvent, whose selected line fills the detail
 * boxes. Edits go to the categories at once through renameCategoryOfLine and AddNewCat, without
 * waiting for the dialog's buttons. Because the name box reports program changes as well as
 * typing, its signals are blocked while a name is being shown.
 */
#include "ui/preferences/PrefCategoryPage.h"

#include "app/CategoryPages.h"
#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "ui/parts/SavableText.h"
#include "ui/parts/TextBoxes.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

// As many characters as the user may type into a name; longer names set by the program show whole.
constexpr int NameMaxTyped = 12;

// A name longer than the limit shows whole; typing can only shorten it until it fits.
void allowNameLength(QLineEdit *box, qsizetype length) {
    // A name of 15 characters gets a limit of 15; deleting one lowers it to 14, and so on down to
    // 12, where it stays. The limit is never below the given length, so a box already holding that
    // text loses nothing.
    const int limit = std::max(NameMaxTyped, int(length));
    // Ordinary typing within the limit ends here, which spares the box a reset of its text at each
    // keystroke.
    if (box->maxLength() == limit)
        return;
    // A new limit sets the text afresh, with the cursor at its end.
    const int cursor = box->cursorPosition();
    box->setMaxLength(limit);
    box->setCursorPosition(cursor);
}

QWidget *makePanel(QWidget *parent, const QString &name, QRect geometry) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    return panel;
}

QLineEdit *makeDetailBox(QWidget *parent, const QString &name, QRect geometry) {
    QLineEdit *box = makeTextBox(parent, name, geometry);
    // Read-only rather than disabled, so that the box still takes the focus and its text can be
    // selected and copied.
    box->setReadOnly(true);
    selectAllOnFocus(box);
    return box;
}

} // namespace

PrefCategoryPage::PrefCategoryPage(AppContext &ctx, QWidget *parent) : QWidget(parent), ctx_(ctx) {
    cboCatMenu = makeDropDown(this, QStringLiteral("cboCatMenu"), {0, 0, 140, 22});
    cboCatMenu->setAccessibleName(QCoreApplication::translate("PrefCategoryPage", "編集する項目"));
    buildCategoryPanel();
    buildSubCategoryPanel();
    // Connected after both panels are built, because choosePanel shows and hides them.
    connect(cboCatMenu, &QComboBox::currentIndexChanged, this, &PrefCategoryPage::choosePanel);
}

void PrefCategoryPage::buildCategoryPanel() {
    // Both panels use this rectangle: it starts below the 22-pixel menu and ends at 230, the
    // height the dialog gives the page.
    fraCTG = makePanel(this, QStringLiteral("fraCTG"), {0, 28, 427, 202});
    makeHeading(fraCTG, {0, 0, 427, 18}, QCoreApplication::translate("PrefCategoryPage", " カテゴリ"));
    lstCTG = makeList(fraCTG, QStringLiteral("lstCTG"), {0, 22, 200, 180});
    QLabel *nameCaption = makeLabel(fraCTG, {}, {212, 22, 215, 18},
                                    QCoreApplication::translate("PrefCategoryPage", "カテゴリ名"));
    txtCTG = makeTextBox(fraCTG, QStringLiteral("txtCTG"), {212, 42, 215, 22});
    captionOf(nameCaption, txtCTG);
    lstCTG->setAccessibleName(QCoreApplication::translate("PrefCategoryPage", "カテゴリ"));
    txtCTG->setMaxLength(NameMaxTyped);
    // The names are kept in category2.dat.
    keepTextSavable(txtCTG);
    selectAllOnFocus(txtCTG);
    makeCaption(fraCTG, {}, {212, 74, 60, 22}, QCoreApplication::translate("PrefCategoryPage", "表示順"));
    QPushButton *cmgAddCTG = makeButton(fraCTG, QStringLiteral("cmgAddCTG"), {212, 140, 215, 26},
                                        QCoreApplication::translate("PrefCategoryPage", "カテゴリを追加"));
    // Categories are never reordered or removed.
    for (QPushButton *never : {
             makeButton(fraCTG, QStringLiteral("cmdCatUp"), {276, 74, 30, 22},
                        QCoreApplication::translate("PrefCategoryPage", "↑")),
             makeButton(fraCTG, QStringLiteral("cmdCatDown"), {310, 74, 30, 22},
                        QCoreApplication::translate("PrefCategoryPage", "↓")),
             makeButton(fraCTG, QStringLiteral("cmdDelCTG"), {212, 172, 215, 26},
                        QCoreApplication::translate("PrefCategoryPage", "カテゴリを削除")),
         })
        never->setEnabled(false);

    connect(lstCTG, &QListWidget::currentRowChanged, this, &PrefCategoryPage::ClickCatList);
    connect(txtCTG, &QLineEdit::textChanged, this, [this] {
        // The limit follows the text down before the rename, so characters deleted from an
        // overlong name cannot be typed back in.
        allowNameLength(txtCTG, txtCTG->text().size());
        CTGWrite();
    });
    connect(cmgAddCTG, &QPushButton::clicked, this, &PrefCategoryPage::addCategory);
}

void PrefCategoryPage::buildSubCategoryPanel() {
    fraSubCTG = makePanel(this, QStringLiteral("fraSubCTG"), {0, 28, 427, 202});
    makeHeading(fraSubCTG, {0, 0, 427, 18}, QCoreApplication::translate("PrefCategoryPage", " サブカテゴリ"));
    cboCTG = makeDropDown(fraSubCTG, QStringLiteral("cboCTG"), {0, 22, 200, 22});
    lstEvent = makeList(fraSubCTG, QStringLiteral("lstEvent"), {0, 48, 200, 154});
    QLabel *nameCaption = makeLabel(fraSubCTG, {}, {212, 22, 215, 18},
                                    QCoreApplication::translate("PrefCategoryPage", "サブカテゴリ名"));
    txtSubCatName = makeDetailBox(fraSubCTG, QStringLiteral("txtSubCatName"), {212, 42, 215, 22});
    captionOf(nameCaption, txtSubCatName);
    cboCTG->setAccessibleName(QCoreApplication::translate("PrefCategoryPage", "カテゴリ"));
    lstEvent->setAccessibleName(QCoreApplication::translate("PrefCategoryPage", "サブカテゴリ"));
    makeLabel(fraSubCTG, {}, {212, 72, 215, 18},
              QCoreApplication::translate("PrefCategoryPage", "所要時間(既定値)"));
    // withUnit hands back the box it was given, so the member holds the box and not the unit's
    // label.
    txtSubHH =
        withUnit(makeDetailBox(fraSubCTG, QStringLiteral("txtSubHH"), {212, 92, 36, 22}), {},
                 captionPlace({250, 92, 36, 22}), QCoreApplication::translate("PrefCategoryPage", "時間"));
    txtSubMM =
        withUnit(makeDetailBox(fraSubCTG, QStringLiteral("txtSubMM"), {288, 92, 30, 22}), {},
                 captionPlace({320, 92, 20, 22}), QCoreApplication::translate("PrefCategoryPage", "分"));
    txtSubSS =
        withUnit(makeDetailBox(fraSubCTG, QStringLiteral("txtSubSS"), {342, 92, 30, 22}), {},
                 captionPlace({374, 92, 20, 22}), QCoreApplication::translate("PrefCategoryPage", "秒"));
    // Sub-categories are only shown here.
    makeButton(fraSubCTG, QStringLiteral("cmdSubAdd"), {212, 176, 100, 26},
               QCoreApplication::translate("PrefCategoryPage", "新規追加"))
        ->setEnabled(false);
    makeButton(fraSubCTG, QStringLiteral("cmdSubDel"), {327, 176, 100, 26},
               QCoreApplication::translate("PrefCategoryPage", "削除"))
        ->setEnabled(false);

    // These two form a chain: a newly chosen category refills lstEvent, and the line selected
    // there fills the boxes.
    connect(cboCTG, &QComboBox::currentIndexChanged, this, &PrefCategoryPage::SetSubcat);
    connect(lstEvent, &QListWidget::currentRowChanged, this, &PrefCategoryPage::ClickEventList);
}

// Selecting the menu's first line makes choosePanel show the category panel. That does not load
// lstCTG, so ReloadCat has to follow.
void PrefCategoryPage::fill() {
    refillCombo(cboCatMenu, {QCoreApplication::translate("PrefCategoryPage", "カテゴリ"),
                             QCoreApplication::translate("PrefCategoryPage", "サブカテゴリ")});
    ReloadCat();
}

void PrefCategoryPage::choosePanel() {
    const ProcedureScope procedure(ctx_, QStringLiteral("VisiblePref"));
    switch (cboCatMenu->currentIndex()) {
    case 0:
        fraCTG->show();
        fraSubCTG->hide();
        break;
    case 1:
        fraCTG->hide();
        // The names are read again whenever this panel is chosen, so renames and additions made in
        // the other panel appear here. The refill also goes back to the first category and,
        // through SetSubcat, loads its sub-categories.
        refillCombo(cboCTG, categoryNames(ctx_));
        fraSubCTG->show();
        break;
    default:
        // An empty menu has index -1 and shows neither panel.
        fraCTG->hide();
        fraSubCTG->hide();
    }
}

void PrefCategoryPage::ReloadCat() {
    const ProcedureScope procedure(ctx_, QStringLiteral("ReloadCat"));
    // The refill selects the first line, which already shows its name through ClickCatList when
    // there is one.
    refillList(lstCTG, categoryNames(ctx_));
    // Also for an empty table, where no first line was there to select.
    showCategoryName(categoryNameOfLine(ctx_, lstCTG->currentRow()));
}

void PrefCategoryPage::ClickCatList() {
    const ProcedureScope procedure(ctx_, QStringLiteral("ClickCatList"));
    showCategoryName(categoryNameOfLine(ctx_, lstCTG->currentRow()));
}

void PrefCategoryPage::showCategoryName(const QString &name) {
    // The program's own text renames nothing.
    const QSignalBlocker quiet(txtCTG);
    // The limit has to be raised before the text is set, or a name of 15 characters would be cut
    // to 12. Going from such a name to a short one, lowering the limit cuts the old text still in
    // the box; the blocker above keeps that cut from renaming the newly selected category.
    allowNameLength(txtCTG, name.size());
    txtCTG->setText(name);
    // Typing renames the selected line; without one there is nothing to rename.
    txtCTG->setEnabled(lstCTG->currentRow() >= 0);
}

// Every keystroke renames the category at once.
void PrefCategoryPage::CTGWrite() {
    const ProcedureScope procedure(ctx_, QStringLiteral("CTGWrite"));
    // The box is enabled only while a line is selected, so typing finds a valid line here.
    const int pos = lstCTG->currentRow();
    // When the rename is refused, the list line keeps its old name while the box keeps the typed
    // text.
    if (!renameCategoryOfLine(ctx_, pos, txtCTG->text()))
        return;
    // Silences the list widget's own signals only; its model still reports the change to the view,
    // so the line is redrawn.
    const QSignalBlocker quiet(lstCTG);
    lstCTG->item(pos)->setText(txtCTG->text());
}

void PrefCategoryPage::addCategory() {
    // The whole list is refilled after an addition, so the selection returns to the first line.
    // When nothing was added, the list and its selection stay as they are.
    if (AddNewCat(ctx_))
        ReloadCat();
}

// Filling the boxes is left to ClickEventList, which runs when the refill selects a line.
void PrefCategoryPage::SetSubcat() {
    const ProcedureScope procedure(ctx_, QStringLiteral("SetSubcat"));
    // With no sub-category the list stays empty and the boxes keep what they showed.
    refillList(lstEvent, subCategoryNames(ctx_, cboCTG->currentIndex()));
}

void PrefCategoryPage::ClickEventList() {
    const ProcedureScope procedure(ctx_, QStringLiteral("ClickEventList"));
    // Both line numbers are needed, as a sub-category is looked up within its category. When the
    // lookup finds nothing, a default SubCategoryDetails takes its place, so the boxes do not keep
    // the previous line's details.
    const SubCategoryDetails shown = subCategoryDetails(ctx_, cboCTG->currentIndex(), lstEvent->currentRow())
                                         .value_or(SubCategoryDetails{});
    txtSubCatName->setText(shown.name);
    txtSubHH->setText(shown.hours);
    txtSubMM->setText(shown.minutes);
    txtSubSS->setText(shown.seconds);
}
