/*
 * Builds the dialog around a chooser whose line number picks the page to show, and moves values
 * between the settings and the pages through one PrefValues. An opening runs preparePref, which
 * fills the chooser and the pages, then places the dialog and blocks in exec. setPref goes the
 * other way: it collects the values, stores them, applies what depends on them and closes the
 * dialog. The category page stands outside this exchange, as its edits act on the categories
 * directly.
 */
#include "ui/preferences/FrmPref.h"

#include "data/ProcedureScope.h"
#include "ui/parts/FocusMark.h"
#include "ui/parts/WindowParts.h"
#include "ui/parts/WindowPlace.h"

#include <QCoreApplication>

namespace {

// 6735 by 5055 twips with a fixed dialog's frame of 3 pixels and a caption of 20.
constexpr QSize ClientSize{443, 311};
// Leaves 8 pixels free at the left and right of the client width, starts below the top row, which
// ends at 30, and ends at 268, above the buttons at 278.
constexpr QRect PageArea{8, 38, 427, 230};

// Returns the page's own type, so the members can still call fill and take after the shared naming
// and placing.
template <typename Page> Page *placePage(Page *page, const QString &name) {
    page->setObjectName(name);
    page->setGeometry(PageArea);
    return page;
}

} // namespace

FrmPref::FrmPref(AppContext &ctx, SoundPlayer &sound, FixedWindow &top, FixedWindow &mini)
    : ctx_(ctx), top_(top), mini_(mini) {
    setObjectName(QStringLiteral("frmPref"));
    setWindowRole(objectName()); // how scripts and window managers tell the program's windows apart
    setWindowTitle(QCoreApplication::translate("FrmPref", "設定 - Norvane"));
    setFont(labelFont());
    setFixedSize(ClientSize);

    new FocusMark(this);
    cboTarget = makeDropDown(this, QStringLiteral("cboTarget"), {8, 8, 140, 22});
    cboTarget->setAccessibleName(tr("設定の項目"));
    general_ = placePage(new PrefGeneralPage(ctx, sound, this), QStringLiteral("fraGeneral"));
    categories_ = placePage(new PrefCategoryPage(ctx, this), QStringLiteral("fraCategory"));
    zmemo_ = placePage(new PrefZMemoPage(ctx, this), QStringLiteral("fraZMemo"));
    sstp_ = placePage(new PrefSstpPage(ctx, this), QStringLiteral("fraSSTP"));
    // The position here is the line number in cboTarget, so this order has to match the captions
    // in preparePref.
    pages_ = {general_, categories_, zmemo_, sstp_};
    language_ = new LanguageRow(this);

    QPushButton *btnSet = makeButton(this, QStringLiteral("btnSet"), {259, 278, 84, 25},
                                     QCoreApplication::translate("FrmPref", "設定"));
    QPushButton *btnCancel = makeButton(this, QStringLiteral("btnCancel"), {351, 278, 84, 25},
                                        QCoreApplication::translate("FrmPref", "キャンセル"));

    // Enter anywhere but on another button applies the settings.
    btnSet->setAutoDefault(true);
    btnCancel->setAutoDefault(true);
    btnSet->setDefault(true);

    // Connected once the pages and the language row exist, because VisiblePref uses them all.
    connect(cboTarget, &QComboBox::currentIndexChanged, this, &FrmPref::VisiblePref);
    connect(btnSet, &QPushButton::clicked, this, &FrmPref::setPref);
    // Esc and the close box cancel too.
    connect(btnCancel, &QPushButton::clicked, this, &FrmPref::reject);
}

void FrmPref::showPref() {
    preparePref();
    // Over the window the user opened it from.
    placeOver(*this, top_.isVisible() ? static_cast<QWidget &>(top_) : mini_);
    // Each opening starts at the first control, not at the one used last.
    cboTarget->setFocus(Qt::OtherFocusReason);
    exec();
}

void FrmPref::preparePref() {
    const ProcedureScope procedure(ctx_, QStringLiteral("showPref"));
    // Selecting the first line runs VisiblePref, which brings the general page and the language
    // row to the front before their values are filled in below.
    refillCombo(cboTarget, {QCoreApplication::translate("FrmPref", "一般"),
                            QCoreApplication::translate("FrmPref", "カテゴリ編集"),
                            QCoreApplication::translate("FrmPref", "ZMemo連携"),
                            QCoreApplication::translate("FrmPref", "伺か連携")});
    const PrefValues values = prefValues(ctx_.settings);
    general_->fill(values);
    language_->fill(values.cboLanguage);
    zmemo_->fill(values);
    sstp_->fill(values);
    categories_->fill();
}

void FrmPref::VisiblePref() {
    const ProcedureScope procedure(ctx_, QStringLiteral("VisiblePref"));
    const int shown = cboTarget->currentIndex();
    for (int i = 0; i < int(pages_.size()); ++i)
        pages_[i]->setVisible(i == shown);
    // Without a selection the index is -1, which hides the pages in the loop above; the test keeps
    // it from being used as an index into pages_.
    language_->setVisible(shown >= 0 && pages_[shown] == general_);
    // Coming back to this page runs its panel choice again, so an open sub-category panel reads
    // the category names afresh.
    if (shown >= 0 && pages_[shown] == categories_)
        categories_->choosePanel();
}

void FrmPref::setPref() {
    const ProcedureScope procedure(ctx_, QStringLiteral("setPref"));
    PrefValues values;
    general_->take(values);
    values.cboLanguage = language_->chosen();
    zmemo_->take(values);
    sstp_->take(values);
    // The pages have written only to the local values so far. This has to come before the picture
    // calls below, which read the new paths from ctx_.settings.
    takePrefValues(ctx_, values);
    general_->applyLoginStart();
    top_.setBackgroundPicture(ctx_.settings.BgMain);
    mini_.setBackgroundPicture(ctx_.settings.BgMini);
    emit categoriesChanged();
    accept();
}
