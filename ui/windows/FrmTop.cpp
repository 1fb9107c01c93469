/*
 * Shows one page of the time table in fixed rows of labels and lets a selected row be edited in
 * place. The scheduler's signals drive the drawing: a table change redraws the page through
 * viewTimeTable, a turn of the second refreshes the countdowns. Clicks pass through lineClick to
 * TopEditing, which keeps the selection; its answer comes back as a RowChoice that showChoice lays
 * out, or as a signal that hides or moves the bar and editors. TopPage is shared by the drawing,
 * the list view's callbacks and the selection arithmetic, so it is set before a redraw.
 */
#include "ui/windows/FrmTop.h"

#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "data/TimeTable.h"
#include "engine/ListTexts.h"
#include "engine/PresetButtons.h"
#include "engine/TimeEntry.h"
#include "ui/parts/Accessibility.h"
#include "ui/parts/WindowParts.h"
#include "ui/windows/SoundSwitch.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

// Marked here for the translation tools and looked up by tr() when the widgets are built. The
// context has to stay "FrmTop", the one tr() uses inside the class.
const char *const SoundTip = QT_TRANSLATE_NOOP("FrmTop", "予定完了時に音を鳴らすかの設定です。");
const char *const EditableTip = QT_TRANSLATE_NOOP("FrmTop", "クリックで編集できます。");

// Top edge of a row, 20 pixels apart: row 0 is at 44, row 9 at 224. Passing RowsPerPage gives the
// edge just below the last row, which sizes the list view.
int rowTop(int row) {
    return 44 + 20 * row;
}

} // namespace

// The widgets are built before the connections, because connectControls and connectEditors
// dereference them.
FrmTop::FrmTop(AppContext &ctx, Scheduler &scheduler, QWidget *parent)
    : FixedWindow(QStringLiteral("frmTop"), {582, 289}, QColor(255, 224, 192), parent), ctx_(ctx),
      scheduler_(scheduler), editing_(scheduler.editing()) {
    buildLayout();
    connectControls();
    connectEditors();
    buildKeys();
    connect(&editing_, &TopEditing::selectionEnded, this, &FrmTop::hideSelection);
    connect(&editing_, &TopEditing::selectionMoved, this, &FrmTop::followSelection);
    // The list belongs to the emitter and is filled through the reference, so this has to stay a
    // direct call within one thread. Rows past the table's end yield an id that tests false and
    // are left out; with TopPage 2 the indexes asked for start at 20.
    connect(&scheduler_, &Scheduler::shownEntriesWanted, this, [this](QList<EntryId> &shown) {
        for (int r = 0; r < RowsPerPage; ++r)
            if (const EntryId id = ctx_.TimeTable.idAt(qsizetype(TopPage) * RowsPerPage + r))
                shown.append(id);
    });
    connect(&scheduler_, &Scheduler::secondTurned, this, &FrmTop::viewTimeTableRealTime);
    // TopPage is read when the signal arrives, not when it is connected, so the redraw keeps
    // whichever page is shown then.
    connect(&scheduler_, &Scheduler::tableChanged, this, [this] { viewTimeTable(TopPage); });
}

// The order matters: buildRows copies the title labels, and buildEditors ends in hideSelection,
// which needs the list view that buildRows makes.
void FrmTop::buildLayout() {
    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle1"), {40, 20, 73, 17},
                                 QCoreApplication::translate("FrmTop", "残り時間")));
    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle2"), {124, 20, 73, 21},
                                 QCoreApplication::translate("FrmTop", "完了時刻")));
    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle3"), {204, 20, 65, 21},
                                 QCoreApplication::translate("FrmTop", "カテゴリ")));
    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle4"), {296, 20, 81, 25},
                                 QCoreApplication::translate("FrmTop", "メモ")));
    buildRows();
    buildButtons();
    buildEditors();

    // The box has no text of its own; lblWav beside it is the caption, and connectSoundSwitch
    // receives both.
    chkWav = new QCheckBox(this);
    chkWav->setObjectName(QStringLiteral("chkWav"));
    chkWav->setGeometry(332, 268, 17, 17);
    chkWav->setToolTip(tr(SoundTip));
    lblWav = new ClickableLabel(this);
    placeLabel(lblWav, QStringLiteral("lblWav"), {348, 268, 97, 17},
               QCoreApplication::translate("FrmTop", "音を鳴らす"));
    lblWav->setToolTip(tr(SoundTip));

    lblPage =
        makeLabel(this, QStringLiteral("lblPage"), {476, 268, 77, 17}, QStringLiteral("1/1"), CentredText);
    lblPage->setToolTip(QCoreApplication::translate("FrmTop", "現在表示中のページ / 総ページ数"));
}

void FrmTop::buildRows() {
    // Made before the rows' labels, so that it lies behind them and their clicks stay theirs. It
    // presents the labels to a screen reader as a table, in their place.
    EntryListView::Source table;
    // Title order is column order: remaining time, completion time, category, memo. The cell
    // callback below and the column numbers in connectControls follow the same order, so a change
    // to one means changing the others.
    std::copy(titleLabels.begin(), titleLabels.end(), table.headers.begin());
    // The number of filled rows on the page shown. With 23 entries, page 0 gives 23 clamped to 10
    // and page 2 gives 3; a page past the end gives a negative difference, clamped to 0.
    table.rowCount = [this] {
        return int(
            std::clamp<qsizetype>(ctx_.TimeTable.size() - qsizetype(TopPage) * RowsPerPage, 0, RowsPerPage));
    };
    // Hands out the label itself, so the list view reads the same text that is drawn. Row and
    // column must lie within the page and the four columns; only the row is checked, by at().
    table.cell = [this](int row, int column) -> QLabel * {
        const std::array<ClickableLabel *, RowsPerPage> *columns[] = {&lblTime, &lblEst, &lblCat, &lblMemo};
        return columns[column]->at(row);
    };
    table.selectedRow = [this] {
        const qsizetype row = qsizetype(TopSelected()) - qsizetype(TopPage) * RowsPerPage;
        return TopSelected() >= 0 && row < RowsPerPage ? int(row) : -1;
    };
    // The source is moved away and must not be used below. Its callbacks capture just this window,
    // so they read the current page and table whenever they are called.
    lstRows = new EntryListView(this, std::move(table));
    lstRows->setObjectName(QStringLiteral("lstRows"));
    lstRows->setGeometry(40, rowTop(0), 497, rowTop(RowsPerPage) + 1 - rowTop(0));
    // Mouse clicks that miss the labels fall through to the window, where mouseReleaseEvent ends
    // the selection. The keyboard still reaches the list by Tab.
    lstRows->setAttribute(Qt::WA_TransparentForMouseEvents);
    lstRows->setFocusPolicy(Qt::TabFocus);
    const auto cell = [this](const QString &name, int r, QRect geometry) {
        auto *label = new ClickableLabel(this);
        placeLabel(label, name + u'(' + QString::number(r) + u')', geometry);
        return label;
    };
    for (int r = 0; r < RowsPerPage; ++r) {
        // Neighbouring columns overlap: lblTime reaches x 137 while lblEst starts at 124, and
        // lblCat reaches 317 while lblMemo starts at 296. Later siblings lie on top, so the order
        // of creation decides which label gets a click in the shared strip.
        lblTime[r] = cell(QStringLiteral("lblTime"), r, {40, rowTop(r), 97, 21});
        lblTime[r]->setToolTip(
            QCoreApplication::translate("FrmTop", "残り時間です。直接編集することはできません。"));
        lblEst[r] = cell(QStringLiteral("lblEst"), r, {124, rowTop(r), 80, 21});
        lblCat[r] = cell(QStringLiteral("lblCat"), r, {204, rowTop(r), 113, 21});
        lblMemo[r] = cell(QStringLiteral("lblMemo"), r, {296, rowTop(r), 241, 21});
        for (QLabel *editable : {lblEst[r], lblCat[r], lblMemo[r]})
            editable->setToolTip(tr(EditableTip));
        for (QLabel *shown : {lblTime[r], lblEst[r], lblCat[r], lblMemo[r]})
            leaveUnlisted(shown);
    }
    for (QLabel *title : std::as_const(titleLabels))
        leaveUnlisted(title);
}

// Laid over the rows and hidden while no row is selected; their heights follow the selected row.
void FrmTop::buildEditors() {
    shpSelect = new QWidget(this);
    shpSelect->setObjectName(QStringLiteral("shpSelect"));
    shpSelect->resize(569, 21);
    QPalette green = shpSelect->palette();
    green.setColor(QPalette::Window, QColor(192, 255, 192));
    shpSelect->setPalette(green);
    shpSelect->setAutoFillBackground(true);
    // Behind the row's labels; a click on it is a click on the window.
    shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpSelect->lower();
    // The table marks the selected row itself.
    leaveUnlisted(shpSelect);

    btnDel = new QPushButton(QStringLiteral("X"), this);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->resize(17, 17);
    btnDel->setToolTip(QCoreApplication::translate("FrmTop", "予定を削除します。"));
    btnDel->setFocusPolicy(Qt::TabFocus);
    btnDel->setAccessibleName(tr("予定を削除"));

    cboCat = new QComboBox(this);
    cboCat->setObjectName(QStringLiteral("cboCat"));
    cboCat->resize(145, 22);
    cboCat->setFont(labelFont());

    txtMemo = makeMemoBox(this, QStringLiteral("txtMemo"), {0, 0, 277, 22});
    txtMemo->setFont(labelFont());

    fraTime = new TimePanel(this);
    // Comes last because it touches the bar, the delete button and the three editors, so they must
    // exist by now.
    hideSelection();
}

// The preset buttons wait for start-up's refresh. A picture button's name says what it does.
void FrmTop::buildButtons() {
    const auto button = [this](const char *name, QRect geometry, const char *picture, const QString &action,
                               const QString &toolTip, const char *disabledPicture = "") {
        QToolButton *made =
            makePictureButton(this, QString::fromLatin1(name), geometry, QString::fromLatin1(picture),
                              toolTip, QString::fromLatin1(disabledPicture));
        made->setAccessibleName(action);
        return made;
    };
    Command3 = button("Command3", {440, 4, 25, 25}, "plus.svg", tr("予定を追加"), tr("予定を追加"));
    btnPref = button("btnPref", {468, 4, 25, 25}, "wrench.svg", tr("設定"), tr("設定"));
    btnKazu = button("btnKazu", {496, 4, 25, 25}, "tally.svg", tr("数取り器"), tr("数取り器"));
    btnRepair = button("btnRepair", {524, 4, 25, 25}, "crane.svg", tr("入渠時間計算"), tr("入渠時間計算"));
    Command8 =
        button("Command8", {552, 4, 25, 25}, "arrows-in.svg", tr("コンパクト画面"), tr("コンパクト画面"));
    // Its picture is its caption, so each language has a picture of its own.
    delFin = makePictureButton(this, QStringLiteral("delFin"), {8, 260, 109, 25},
                               tr("remove-finished.svg", "the picture, which shows the caption"),
                               tr("完了した予定を除去します。"));
    delFin->setAccessibleName(tr("完了分を除去"));
    // Object names count from 0, pictures and accessible names from 1: i = 3 gives btnPriset(3) at
    // x 228 with digit4.svg.
    for (int i = 0; i < int(btnPriset.size()); ++i) {
        btnPriset[i] = makePictureButton(
            this, QStringLiteral("btnPriset(") + QString::number(i) + u')', {144 + 28 * i, 260, 25, 25},
            QStringLiteral("digit") + QString::number(i + 1) + QStringLiteral(".svg"),
            QCoreApplication::translate("FrmTop", "予定を追加"));
        btnPriset[i]->setAccessibleName(tr("プリセット%1").arg(i + 1));
        btnPriset[i]->setEnabled(false);
    }
    btnTopPrev = button("btnTopPrev", {452, 260, 25, 25}, "arrow-left.svg", tr("前のページ"),
                        tr("前のページ"), "arrow-left-disabled.svg");
    btnTopNext = button("btnTopNext", {552, 260, 25, 25}, "arrow-right.svg", tr("次のページ"),
                        tr("次のページ"), "arrow-right-disabled.svg");
    // Made after the loop so that it receives finished buttons, and before connectControls, which
    // connects to its startRequested signal.
    presetRow_ = new PresetButtonRow(ctx_, btnPriset, this);
}

void FrmTop::connectControls() {
    connect(Command8, &QToolButton::clicked, this, &FrmTop::compactWindowRequested);
    connect(btnRepair, &QToolButton::clicked, this, &FrmTop::repairCalculatorRequested);
    connect(btnKazu, &QToolButton::clicked, this, &FrmTop::tallyCounterRequested);
    connect(btnPref, &QToolButton::clicked, this, &FrmTop::preferencesRequested);
    connect(btnTopPrev, &QToolButton::clicked, this, &FrmTop::TopPrev);
    connect(btnTopNext, &QToolButton::clicked, this, &FrmTop::TopNext);
    connect(Command3, &QToolButton::clicked, this, &FrmTop::showFrmTime);
    connect(presetRow_, &PresetButtonRow::startRequested, this, &FrmTop::setTimeFromPriset);
    connect(delFin, &QToolButton::clicked, this, &FrmTop::delFinishedTop);
    connectSoundSwitch(ctx_, scheduler_.completion().hooks.sound, chkWav, lblWav);
    // The row is captured by value, since the loop variable is gone when a click arrives. The
    // second number is the column that lineClick casts to TopColumn.
    for (int r = 0; r < RowsPerPage; ++r) {
        connect(lblTime[r], &ClickableLabel::clicked, this, [this, r] { lineClick(r, 0); });
        connect(lblEst[r], &ClickableLabel::clicked, this, [this, r] { lineClick(r, 1); });
        connect(lblCat[r], &ClickableLabel::clicked, this, [this, r] { lineClick(r, 2); });
        connect(lblMemo[r], &ClickableLabel::clicked, this, [this, r] { lineClick(r, 3); });
    }
}

// The program fills the editors itself with their signals blocked; only the user's changes count.
void FrmTop::connectEditors() {
    // QComboBox emits activated only for a choice made by the user, whereas textChanged below also
    // fires when the program sets the text, hence the signal blocker in showChoice.
    connect(cboCat, &QComboBox::activated, this, &FrmTop::cboCatClick);
    connect(txtMemo, &QLineEdit::textChanged, this, &FrmTop::MemoEdit);
    connect(fraTime, &TimePanel::textsChanged, this, &FrmTop::TimeEditCheck);
    connect(fraTime, &TimePanel::storeClicked, this, &FrmTop::frmTopSetTime);
    connect(fraTime, &TimePanel::closeClicked, this, &FrmTop::CloseTime);
    connect(btnDel, &QPushButton::clicked, this, &FrmTop::delYoteiRec);
    // The window listens to its own signal, so the selection has ended by the time the emit in
    // showFrmTime or setTimeFromPriset returns.
    connect(this, &FrmTop::aboutToAddEntries, this, &FrmTop::outClick);
}

// Draws the given page but does not store it: callers update TopPage themselves, as the list
// view's callbacks read that and not the argument. The time is taken once, so the rows of one
// drawing agree with each other.
void FrmTop::viewTimeTable(qint32 page) {
    const ProcedureScope procedure(ctx_, QStringLiteral("viewTimeTable"));
    const LocalDateTime now = ctx_.clock.now();
    // Forgets what the countdown refresh last drew, so the next viewTimeTableRealTime writes the
    // labels again instead of returning early.
    rowsDrawn_.reset();
    // Qt paints from the event loop, so the rows never show half drawn; only the labels whose
    // text changes are painted again (a memo keystroke repaints its own row's memo and no more).
    const EntryTable &table = ctx_.TimeTable;
    for (int r = 0; r < RowsPerPage; ++r) {
        // Widened before multiplying, so a large page number cannot overflow 32 bits. Page 2, row
        // 3 is entry 23; rows past the last entry are cleared below.
        const qsizetype i = qsizetype(page) * RowsPerPage + r;
        if (i < table.size()) {
            const TimeTableEntry &entry = table.at(i);
            lblCat[r]->setText(shownCategoryName(ctx_, entry.category));
            lblEst[r]->setText(completionTimeText(now, entry.dueAt));
            lblMemo[r]->setText(entry.memo);
            lblTime[r]->setText(countdownText(ctx_, now, entry, Countdown::WithDays));
        } else {
            for (QLabel *cell : {lblCat[r], lblEst[r], lblMemo[r], lblTime[r]})
                cell->clear();
        }
    }
    lblPage->setText(pageText(page, table.size()));
    lstRows->rowsChanged();
}

void FrmTop::viewTimeTableRealTime() {
    const ProcedureScope procedure(ctx_, QStringLiteral("viewTimeTableRealTime"));
    const LocalDateTime now = ctx_.clock.now();
    // The rows can only read differently once the second, the table, the page or the one-minute
    // rule has changed.
    const RowsDrawn drawing{now, ctx_.TimeTable.version(), TopPage, ctx_.settings.OneMinuteEarly};
    // An empty rowsDrawn_ never equals a key, so the first call after viewTimeTable always goes
    // through.
    if (rowsDrawn_ == drawing)
        return;
    for (int r = 0; r < RowsPerPage; ++r) {
        const qsizetype i = qsizetype(TopPage) * RowsPerPage + r;
        if (i < ctx_.TimeTable.size())
            lblTime[r]->setText(countdownText(ctx_, now, ctx_.TimeTable.at(i), Countdown::WithDays));
        else
            lblTime[r]->clear();
    }
    // Recorded once the labels hold the new texts; a later call with the same key then has nothing
    // to do.
    rowsDrawn_ = drawing;
}

// Rows, position and sound box are brought in line before show(), so the window does not appear
// with the state it had when it was hidden.
void FrmTop::fullSize(QPoint at) {
    const ProcedureScope procedure(ctx_, QStringLiteral("fullSize"));
    viewTimeTable(TopPage);
    move(at);
    setSoundBox(ctx_.settings.UseWav);
    show();
}

void FrmTop::setSoundBox(bool on) {
    const QSignalBlocker quiet(chkWav);
    chkWav->setChecked(on);
}

// The selection ends even on the first page, where the page itself stays.
void FrmTop::TopPrev() {
    const ProcedureScope procedure(ctx_, QStringLiteral("TopPrev"));
    outClick();
    if (TopPage > 0)
        viewTimeTable(--TopPage);
}

void FrmTop::TopNext() {
    const ProcedureScope procedure(ctx_, QStringLiteral("TopNext"));
    outClick();
    // Moves on only if the next page has a first entry. From page 1 that is index 20: a table of
    // 20 entries stays put, one of 21 goes to page 2.
    if ((qsizetype(TopPage) + 1) * RowsPerPage < ctx_.TimeTable.size())
        viewTimeTable(++TopPage);
}

// The window is the dialog's parent and deletes it. The connection is made together with the
// dialog, so repeated calls do not connect it twice.
FrmTime &FrmTop::frmTime() {
    if (!frmTime_) {
        frmTime_ = new FrmTime(ctx_, this);
        connect(frmTime_, &FrmTime::presetsChanged, this, &FrmTop::refreshPresetButtons);
    }
    return *frmTime_;
}

void FrmTop::showFrmTime() {
    const ProcedureScope procedure(ctx_, QStringLiteral("showFrmTime"));
    emit aboutToAddEntries();
    FrmTime &dialog = frmTime();
    dialog.prepare();
    // Blocks until the dialog closes. Its result is not looked at, so the sort and redraw below
    // follow a cancel as well.
    dialog.exec();
    showSortedFirstPage();
}

void FrmTop::setTimeFromPriset(int index) {
    const ProcedureScope procedure(ctx_, QStringLiteral("setTimeFromPriset"));
    emit aboutToAddEntries();
    startPreset(ctx_, index);
    showSortedFirstPage();
}

// After the entry dialog closes (whichever way) and after a preset button: new entries take their
// places and the list shows its first page.
void FrmTop::showSortedFirstPage() {
    sortTask(ctx_);
    // Set before the redraw, because the list view's row count is worked out from TopPage.
    TopPage = 0;
    viewTimeTable(0);
}

// A left press that is dragged out and released outside the window leaves the selection alone. The
// base class gets the event in either case.
void FrmTop::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        outClick();
    FixedWindow::mouseReleaseEvent(event);
}

void FrmTop::lineClick(int row, int column) {
    const ProcedureScope procedure(ctx_, QStringLiteral("lineClick"));
    // TopEditing turns page and row into an entry and decides whether it can be chosen. Without a
    // choice the bar and editors stay as they are.
    if (const std::optional<RowChoice> choice = editing_.lineClick(TopPage, row, TopColumn(column)))
        showChoice(row, *choice);
}

// Fills the editors from the chosen entry and lays the bar, the delete button and the one open
// editor over its row; the date-time panel opens above the three lowest rows.
void FrmTop::showChoice(int row, const RowChoice &choice) {
    {
        // The blockers end with this block. Without them, filling the memo box and the time panel
        // would run MemoEdit and TimeEditCheck as if the user had typed.
        const QSignalBlocker memo(txtMemo);
        const QSignalBlocker category(cboCat);
        const QSignalBlocker dateTime(fraTime);
        setMemoText(txtMemo, choice.memo);
        cboCat->setCurrentIndex(choice.categoryPosition);
        fraTime->setTexts(choice.dueAt);
    }
    // The panel's own change signal was blocked above, so the store button's state has to be
    // worked out here for the new texts.
    TimeEditCheck();

    placeSelection(row);
    shpSelect->show();
    btnDel->show();
    // Runs before the visibility changes, while the editor that held the focus is still visible.
    dropEditorFocus();
    fraTime->setVisible(choice.editor == TopEditor::DateTime);
    cboCat->setVisible(choice.editor == TopEditor::Category);
    txtMemo->setVisible(choice.editor == TopEditor::Memo);
    btnDel->raise();
    for (QWidget *editor : editors())
        editor->raise();
    lstRows->selectionChanged();
}

void FrmTop::placeSelection(int row) {
    const int y = rowTop(row);
    shpSelect->move(8, y - 4);
    btnDel->move(12, y - 2);
    cboCat->move(204, y - 4);
    txtMemo->move(292, y - 4);
    // Row 6 starts at 164 and puts the panel at 180, below it; row 7 starts at 184 and puts it at
    // 132, above it.
    fraTime->move(124, row >= 7 ? y - 52 : y + 16);
}

// The selected entry moved in the table: the bar and its editor go with it while it stays on the
// page shown; an entry that left the page can no longer be seen selected.
void FrmTop::followSelection() {
    // With TopPage 1, an entry now at index 12 is row 2 and the bar moves there. At index 9 the
    // result is -1, off the page, and the selection ends.
    const qsizetype row = qsizetype(editing_.TopSelected()) - qsizetype(TopPage) * RowsPerPage;
    if (row >= 0 && row < RowsPerPage)
        placeSelection(int(row));
    else
        outClick();
}

// Changes only the state in TopEditing; the widgets are hidden by hideSelection, which is
// connected to selectionEnded.
void FrmTop::outClick() {
    editing_.outClick();
}

void FrmTop::hideSelection() {
    shpSelect->hide();
    btnDel->hide();
    hideEditors();
    lstRows->selectionChanged();
}

void FrmTop::hideEditors() {
    // Must come before the loop: once an editor is hidden, Qt has already passed its focus on.
    dropEditorFocus();
    for (QWidget *editor : editors())
        editor->hide();
}

// Qt hands the focus of a widget it hides to the next one in creation order (the year box, the
// sound box), where a stray key would change what the user never chose. An editor opens and
// closes without taking the focus from the mouse; a closing editor gives it back to the list.
void FrmTop::dropEditorFocus() {
    // Qt returns the child that has the focus, or would have it once the window is active, so this
    // also works while another window is in front. The ancestor test catches the boxes inside the
    // time panel.
    QWidget *focused = focusWidget();
    for (QWidget *editor : editors())
        if (focused && (focused == editor || editor->isAncestorOf(focused)))
            lstRows->setFocus(Qt::OtherFocusReason);
}

// The redraw follows only when TopEditing reports true, as in MemoEdit below.
void FrmTop::cboCatClick() {
    if (editing_.cboCatClick(cboCat->currentIndex()))
        viewTimeTable(TopPage);
}

// Runs on each change of the text. The redraw writes the row labels and never the memo box, so the
// cursor stays where the user is typing.
void FrmTop::MemoEdit() {
    if (editing_.MemoEdit(txtMemo->text()))
        viewTimeTable(TopPage);
}

// Called on each edit in the panel and from showChoice; the store button is enabled only while
// TopEditing accepts the texts.
void FrmTop::TimeEditCheck() {
    fraTime->setStoreEnabled(editing_.TimeEditCheck(fraTime->texts()));
}

void FrmTop::frmTopSetTime() {
    // Refused texts leave the page and the panel untouched, so the user can go on correcting them.
    if (!editing_.frmTopSetTime(fraTime->texts()))
        return;
    TopPage = 0;
    viewTimeTable(0);
}

// Closes the panel alone: the row stays selected, with its bar and delete button.
void FrmTop::CloseTime() {
    const ProcedureScope procedure(ctx_, QStringLiteral("CloseTime"));
    dropEditorFocus();
    fraTime->hide();
}

void FrmTop::delYoteiRec() {
    const ProcedureScope procedure(ctx_, QStringLiteral("delYoteiRec"));
    // The editors close before the entry is removed, and stay closed even if the deletion reports
    // false.
    hideEditors();
    if (editing_.delYoteiRec())
        viewTimeTable(TopPage);
}

// Returns to the first page whether or not anything was removed.
void FrmTop::delFinishedTop() {
    editing_.delFinishedTop();
    TopPage = 0;
    viewTimeTable(0);
}

// showChoice uses a choice's categoryPosition as an index into this list, so the list has to be
// refilled whenever the categories change. The signals are blocked because clearing and filling
// move the current index.
void FrmTop::fillCategoryList() {
    const QSignalBlocker quiet(cboCat);
    cboCat->clear();
    cboCat->addItems(categoryChoices(ctx_));
    cboCat->setCurrentIndex(0);
}
