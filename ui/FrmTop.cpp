/*
 * Shows the time table ten entries a page and keeps the countdowns running. A full redraw by
 * viewTimeTable fills the four columns of a page, while the 100 ms timer calls
 * viewTimeTableRealTime, which rewrites only the remaining times and passes due entries to the
 * completion engine. The two share rowsDrawn_, a record of what the last tick drew, which a full
 * redraw clears. Adding entries, by dialog or preset, first emits aboutToAddEntries, then adds,
 * sorts and redraws from the first page.
 */
#include "ui/FrmTop.h"

#include "data/Categories.h"
#include "data/TimeTable.h"
#include "engine/ListTexts.h"
#include "engine/PresetButtons.h"
#include "ui/SoundSwitch.h"
#include "ui/WindowParts.h"

#include <QScopedValueRollback>

namespace {

const QString SoundTip = QStringLiteral("予定完了時に音を鳴らすかの設定です。");
const QString EditableTip = QStringLiteral("クリックで編集できます。");

// Rows are 20 pixels apart: row 0 starts at 44 and row 9 at 224, so the last 21-pixel label ends
// at 245, above the buttons at 260.
int rowTop(int row) {
    return 44 + 20 * row;
}

} // namespace

FrmTop::FrmTop(AppContext &ctx, Completion &completion, QWidget *parent)
    : FixedWindow(QStringLiteral("frmTop"), {582, 289}, QColor(255, 224, 192), parent), ctx_(ctx),
      completion_(completion) {
    // The layout comes first because connectControls uses the widgets and presetRow_, which are
    // null until they are built. No entries are drawn here: a tick writes only remaining times, so
    // the other columns stay blank until viewTimeTable is called.
    buildLayout();
    connectControls();
    // Qt's default coarse timer may drift by some percent of its interval; the precise type keeps
    // the ticks close to 100 ms, so a new second shows promptly.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.start(100);
}

void FrmTop::buildLayout() {
    titleLabels.append(
        makeLabel(this, QStringLiteral("lblTitle1"), {40, 20, 73, 17}, QStringLiteral("残り時間")));
    titleLabels.append(
        makeLabel(this, QStringLiteral("lblTitle2"), {124, 20, 73, 21}, QStringLiteral("完了時刻")));
    titleLabels.append(
        makeLabel(this, QStringLiteral("lblTitle3"), {204, 20, 65, 21}, QStringLiteral("カテゴリ")));
    titleLabels.append(
        makeLabel(this, QStringLiteral("lblTitle4"), {296, 20, 81, 25}, QStringLiteral("メモ")));
    buildRows();
    buildButtons();

    chkWav = new QCheckBox(this);
    chkWav->setObjectName(QStringLiteral("chkWav"));
    chkWav->setGeometry(332, 268, 17, 17);
    chkWav->setToolTip(SoundTip);
    lblWav = new ClickableLabel(this);
    placeLabel(lblWav, QStringLiteral("lblWav"), {348, 268, 97, 17}, QStringLiteral("音を鳴らす"));
    lblWav->setToolTip(SoundTip);

    lblPage =
        makeLabel(this, QStringLiteral("lblPage"), {476, 268, 77, 17}, QStringLiteral("1/1"), CentredText);
    lblPage->setToolTip(QStringLiteral("現在表示中のページ / 総ページ数"));
}

void FrmTop::buildRows() {
    for (int r = 0; r < RowsPerPage; ++r) {
        // The row number becomes part of the object name, as in "lblMemo(3)", by which a single
        // cell can be found among the window's children.
        const QString index = u'(' + QString::number(r) + u')';
        lblTime[r] = makeLabel(this, QStringLiteral("lblTime") + index, {40, rowTop(r), 97, 21});
        lblTime[r]->setToolTip(QStringLiteral("残り時間です。直接編集することはできません。"));
        lblEst[r] = makeLabel(this, QStringLiteral("lblEst") + index, {124, rowTop(r), 80, 21});
        lblCat[r] = makeLabel(this, QStringLiteral("lblCat") + index, {204, rowTop(r), 113, 21});
        lblMemo[r] = makeLabel(this, QStringLiteral("lblMemo") + index, {296, rowTop(r), 241, 21});
        for (QLabel *editable : {lblEst[r], lblCat[r], lblMemo[r]})
            editable->setToolTip(EditableTip);
    }
}

// The preferences and the removal of completed entries arrive with their own windows; until then
// their buttons are shown disabled. The preset buttons wait for start-up's refresh.
void FrmTop::buildButtons() {
    Command3 = makePictureButton(this, QStringLiteral("Command3"), {440, 4, 25, 25},
                                 QStringLiteral("plus.svg"), QStringLiteral("予定を追加"));
    btnPref = makePictureButton(this, QStringLiteral("btnPref"), {468, 4, 25, 25},
                                QStringLiteral("wrench.svg"), QStringLiteral("設定"));
    btnKazu = makePictureButton(this, QStringLiteral("btnKazu"), {496, 4, 25, 25},
                                QStringLiteral("tally.svg"), QStringLiteral("数取り器"));
    btnRepair = makePictureButton(this, QStringLiteral("btnRepair"), {524, 4, 25, 25},
                                  QStringLiteral("crane.svg"), QStringLiteral("入渠時間計算"));
    Command8 = makePictureButton(this, QStringLiteral("Command8"), {552, 4, 25, 25},
                                 QStringLiteral("arrows-in.svg"), QStringLiteral("コンパクト画面"));
    delFin = makePictureButton(this, QStringLiteral("delFin"), {8, 260, 109, 25},
                               QStringLiteral("remove-finished.svg"),
                               QStringLiteral("完了した予定を除去します。"));
    for (int i = 0; i < int(btnPriset.size()); ++i) {
        // Slots count from 0 but the pictures from 1: slot 0 sits at x 144 with digit1.svg, slot 4
        // at x 256 with digit5.svg.
        btnPriset[i] = makePictureButton(
            this, QStringLiteral("btnPriset(") + QString::number(i) + u')', {144 + 28 * i, 260, 25, 25},
            QStringLiteral("digit") + QString::number(i + 1) + QStringLiteral(".svg"),
            QStringLiteral("予定を追加"));
        btnPriset[i]->setEnabled(false);
    }
    btnTopPrev = makePictureButton(this, QStringLiteral("btnTopPrev"), {452, 260, 25, 25},
                                   QStringLiteral("arrow-left.svg"), QStringLiteral("前のページ"),
                                   QStringLiteral("arrow-left-disabled.svg"));
    btnTopNext = makePictureButton(this, QStringLiteral("btnTopNext"), {552, 260, 25, 25},
                                   QStringLiteral("arrow-right.svg"), QStringLiteral("次のページ"),
                                   QStringLiteral("arrow-right-disabled.svg"));
    // Made after the loop above, since the row is handed the finished button array, and before
    // connectControls, which connects to its signal.
    presetRow_ = new PresetButtonRow(ctx_, btnPriset, this);
    delFin->setEnabled(false);
}

void FrmTop::connectControls() {
    connect(&Timer1, &QTimer::timeout, this, &FrmTop::viewTimeTableRealTime);
    connect(Command8, &QToolButton::clicked, this, &FrmTop::compactWindowRequested);
    connect(btnRepair, &QToolButton::clicked, this, &FrmTop::repairCalculatorRequested);
    connect(btnKazu, &QToolButton::clicked, this, &FrmTop::tallyCounterRequested);
    connect(btnPref, &QToolButton::clicked, this, &FrmTop::preferencesRequested);
    connect(btnTopPrev, &QToolButton::clicked, this, &FrmTop::TopPrev);
    connect(btnTopNext, &QToolButton::clicked, this, &FrmTop::TopNext);
    connect(Command3, &QToolButton::clicked, this, &FrmTop::showFrmTime);
    connect(presetRow_, &PresetButtonRow::startRequested, this, &FrmTop::setTimeFromPriset);
    connectSoundSwitch(ctx_, completion_.hooks.sound, chkWav, lblWav);
}

// Draws the page it is given without storing it or checking its range. The ticks follow TopPage,
// so a caller must have set TopPage to the same page, or the countdowns would belong to other
// entries.
void FrmTop::viewTimeTable(qint32 page) {
    ctx_.CurrentProcName = QStringLiteral("viewTimeTable");
    const LocalDateTime now = ctx_.clock.now();
    // Makes the next tick go through the rows even within the same second. This function only
    // writes the completed text; completing a flagged entry on the page is left to that tick.
    rowsDrawn_.reset();
    // Painting is held back until the page is filled, so no half-drawn state appears. An early
    // return added below would have to switch updates and the timer on again.
    setUpdatesEnabled(false);
    lblPage->clear();
    Timer1.stop();
    const EntryTable &table = ctx_.TimeTable;
    for (int r = 0; r < RowsPerPage; ++r) {
        // Page 2, row 3 is entry 23. Widening before the multiplication keeps the product out of
        // 32-bit arithmetic.
        const qsizetype i = qsizetype(page) * RowsPerPage + r;
        if (i < table.size()) {
            const TimeTableEntry &entry = table.at(i);
            lblCat[r]->setText(GetCategoryName(ctx_, entry.category));
            lblEst[r]->setText(completionTimeText(now, entry.dueAt));
            lblMemo[r]->setText(entry.memo);
            lblTime[r]->setText(IsEntryPending(ctx_, now, entry.dueAt, entry.category)
                                    ? remainingTimeText(now, entry.dueAt)
                                    : CompletedText);
        } else {
            // Rows past the end of the table are emptied, or a short last page would keep texts of
            // the page drawn before it.
            for (QLabel *cell : {lblCat[r], lblEst[r], lblMemo[r], lblTime[r]})
                cell->clear();
        }
    }
    lblPage->setText(pageText(page, table.size()));
    Timer1.start(100);
    setUpdatesEnabled(true);
    update();
}

// The main window's tick. Completion actions may open a message box whose nested ticks change
// the table, so every row reads the table afresh.
void FrmTop::viewTimeTableRealTime() {
    ctx_.CurrentProcName = QStringLiteral("viewTimeTableRealTime");
    // One reading of the clock serves the whole pass, even if a message box holds it up in
    // between.
    const LocalDateTime now = ctx_.clock.now();
    // Nine ticks in ten fall in a second already drawn: the rows can only read differently once
    // the second, the table, the page or the one-minute rule has changed.
    const RowsDrawn drawing{now, ctx_.TimeTable.version(), TopPage, ctx_.settings.OneMinuteEarly};
    // An empty rowsDrawn_ equals nothing, so the first tick after a full redraw takes the long
    // way. The short way still looks for due entries, so completions do not wait for the next
    // redraw. The record was built before the loop: if a completion below changes the table's
    // version, the stored one is out of date and the next tick draws again.
    if (rowsDrawn_ == drawing) {
        completion_.completeDueEntries(now);
        return;
    }
    for (int r = 0; r < RowsPerPage; ++r) {
        const qsizetype i = qsizetype(TopPage) * RowsPerPage + r;
        // The size is read again for each row because a completion in an earlier row may have
        // shortened the table.
        if (i >= ctx_.TimeTable.size()) {
            lblTime[r]->clear();
            continue;
        }
        // This reference must not be used after completeIfFlagged, which can change the table
        // beneath it.
        const TimeTableEntry &entry = ctx_.TimeTable.at(i);
        if (IsEntryPending(ctx_, now, entry.dueAt, entry.category)) {
            lblTime[r]->setText(remainingTimeText(now, entry.dueAt));
        } else {
            // The text is set before the completion runs, so the row already reads as completed
            // while a message box is open.
            lblTime[r]->setText(CompletedText);
            completion_.completeIfFlagged(i);
        }
    }
    // Only now: a message box of a completion above runs nested ticks, which must still handle
    // the shown rows first.
    rowsDrawn_ = drawing;
    // Takes no row or page, so entries outside the shown page are not left to the loop above.
    completion_.completeDueEntries(now);
}

void FrmTop::TopPrev() {
    ctx_.CurrentProcName = QStringLiteral("TopPrev");
    // TopPage changes in the same step as the redraw, which keeps the two on one page; on page 0
    // nothing happens.
    if (TopPage > 0)
        viewTimeTable(--TopPage);
}

void FrmTop::TopNext() {
    ctx_.CurrentProcName = QStringLiteral("TopNext");
    // Moves on only if the next page would have a first entry. With 20 entries, page 0 passes (10
    // < 20) and page 1 does not (20 < 20), so no blank page is reached.
    if ((qsizetype(TopPage) + 1) * RowsPerPage < ctx_.TimeTable.size())
        viewTimeTable(++TopPage);
}

FrmTime &FrmTop::frmTime() {
    // The connection is made together with the dialog, so repeated calls do not add a second one
    // and a preset change refreshes the buttons once.
    if (!frmTime_) {
        frmTime_ = std::make_unique<FrmTime>(ctx_, this);
        connect(frmTime_.get(), &FrmTime::presetsChanged, this, &FrmTop::refreshPresetButtons);
    }
    return *frmTime_;
}

void FrmTop::showFrmTime() {
    ctx_.CurrentProcName = QStringLiteral("showFrmTime");
    emit aboutToAddEntries();
    FrmTime &dialog = frmTime();
    // The dialog object is kept between uses, so it is prepared anew before each showing.
    dialog.prepare();
    dialog.runModal();
    showSortedFirstPage();
}

void FrmTop::setTimeFromPriset(int index) {
    ctx_.CurrentProcName = QStringLiteral("setTimeFromPriset");
    emit aboutToAddEntries();
    startPreset(ctx_, index);
    showSortedFirstPage();
}

// After the entry dialog closes (whichever way) and after a preset button: new entries take their
// places and the list shows its first page.
void FrmTop::showSortedFirstPage() {
    // Restores the previous value on leaving, not simply false, so a caller that had already
    // suppressed events keeps them suppressed. It covers the redraw as well as the sort.
    const QScopedValueRollback suppress(ctx_.SuppressEvents, true);
    sortTask(ctx_);
    // viewTimeTable does not set the page itself; without this line the ticks would go on counting
    // for the old page.
    TopPage = 0;
    viewTimeTable(0);
}
