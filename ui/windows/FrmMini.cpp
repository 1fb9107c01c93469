/*
 * Shows one entry of the time table at a time, with stepping, deletion and a running countdown.
 * The entry is tracked by its id in shown_, with shownIndex_ as the fallback when the table does
 * not find that id; MiniRecIndex turns the pair into the current position. To change position,
 * setMiniRecIndex comes first; then setMiniRecPos sets the buttons and page number, and
 * showminiRec fills the labels. The scheduler drives the rest: secondTurned refreshes the
 * countdown, tableChanged the whole window.
 */
#include "ui/windows/FrmMini.h"

#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "data/TimeTable.h"
#include "engine/ListTexts.h"
#include "ui/parts/Shortcuts.h"
#include "ui/parts/WindowParts.h"
#include "ui/windows/SoundSwitch.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QSignalBlocker>

namespace {

// The normal places of the two values that may be widened. They are handed to setFittedText on
// every call, so the fitting starts from them and not from where the last value left the label.
const QRect EstPlace{80, 56, 61, 21};
const QRect CatPlace{80, 80, 61, 21};

} // namespace

FrmMini::FrmMini(AppContext &ctx, Scheduler &scheduler, QWidget *parent)
    : FixedWindow(QStringLiteral("frmMini"), {149, 221}, QColor(255, 192, 192), parent), ctx_(ctx),
      scheduler_(scheduler) {
    setWindowTitle(QStringLiteral("Norvane"));
    buildLayout();
    connectControls();
    buildKeys();
    // The slot fills the sender's list through the reference, so it has to run within the emit.
    // Nothing is added while no entry is shown.
    connect(&scheduler_, &Scheduler::shownEntriesWanted, this, [this](QList<EntryId> &shown) {
        if (shown_ != NoEntry)
            shown.append(shown_);
    });
    connect(&ctx_.TimeTable, &EntryTable::entriesMoved, this, &FrmMini::followTable);
}

qint32 FrmMini::MiniRecIndex() const {
    // The id decides, so the position stays right after a sort. If the table does not find it, the
    // last index set is returned, which may name no entry; callers check with namesEntry before
    // they read the entry.
    const qsizetype index = ctx_.TimeTable.indexOf(shown_);
    return index >= 0 ? qint32(index) : shownIndex_;
}

// Index and id are set together. With the index alone, MiniRecIndex would go on answering for the
// entry shown before.
void FrmMini::setMiniRecIndex(qint32 index) {
    shownIndex_ = index;
    shown_ = ctx_.TimeTable.idAt(index);
}

// A sort moves the entry shown, which the window keeps; a removal of it shows the entry that took
// its place, or the last one. Without an entry the window keeps the index, where the clock's new
// entries are shown once sorted.
void FrmMini::followTable() {
    // An entry sorted from index 4 to 1 just gets its new index. If the entry at 4 was removed and
    // 4 entries remain, min(4, 3) moves to the last one; removed at 1, the index stays and now
    // names its successor. An emptied table gives -1.
    if (const qsizetype index = ctx_.TimeTable.indexOf(shown_); index >= 0)
        shownIndex_ = qint32(index);
    else if (shown_ != NoEntry)
        setMiniRecIndex(qint32(std::min<qsizetype>(shownIndex_, ctx_.TimeTable.size() - 1)));
}

void FrmMini::buildLayout() {
    btnSet = makePictureButton(this, QStringLiteral("btnSet"), {88, 0, 29, 25}, QStringLiteral("wrench.svg"),
                               tr("設定"));
    btnSet->setAccessibleName(tr("設定"));
    Command4 = makePictureButton(this, QStringLiteral("Command4"), {120, 0, 29, 25},
                                 QStringLiteral("arrows-out.svg"), tr("フルサイズ画面"));
    Command4->setAccessibleName(tr("フルサイズ画面"));

    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle1"), {12, 32, 73, 17},
                                 QCoreApplication::translate("FrmMini", "残り時間")));
    lblTime = makeLabel(this, QStringLiteral("lblTime(0)"), {80, 32, 61, 21}, {}, CentredText);
    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle2"), {12, 56, 73, 21},
                                 QCoreApplication::translate("FrmMini", "完了時刻")));
    lblEst = makeLabel(this, QStringLiteral("lblEst(0)"), EstPlace, {}, CentredText);
    titleLabels.append(makeLabel(this, QStringLiteral("lblTitle3"), {12, 80, 65, 21},
                                 QCoreApplication::translate("FrmMini", "カテゴリ")));
    lblCat = makeLabel(this, QStringLiteral("lblCat(0)"), CatPlace, {}, CentredText);
    lblMemo = makeLabel(this, QStringLiteral("lblMemo(0)"), {12, 100, 125, 41});
    lblMemo->setWordWrap(true);

    // A long value may widen its label between the end of the titles' texts and the window's
    // right edge, keeping two pixels clear on either side.
    const QFontMetrics metrics(labelFont());
    // Measured from the titles as drawn, so the room for the values follows the language and the
    // font.
    int titlesEnd = 0;
    for (const QLabel *title : std::as_const(titleLabels))
        titlesEnd = std::max(titlesEnd, title->x() + metrics.horizontalAdvance(title->text()));
    // The bottom-right corner belongs to the rectangle: in a window 149 wide the room ends at
    // pixel 146, which keeps 147 and 148 clear.
    valueRoom_ = QRect(QPoint(titlesEnd + 2, 0), QPoint(width() - 3, height() - 1));

    chkWav = new QCheckBox(this);
    chkWav->setObjectName(QStringLiteral("chkWav"));
    chkWav->setGeometry(20, 144, 17, 17);
    lblTitle4 = new ClickableLabel(this);
    placeLabel(lblTitle4, QStringLiteral("lblTitle4"), {40, 144, 97, 17},
               QCoreApplication::translate("FrmMini", "音を鳴らす"));

    btnPrev =
        makePictureButton(this, QStringLiteral("btnPrev"), {12, 164, 25, 25},
                          QStringLiteral("arrow-left.svg"), {}, QStringLiteral("arrow-left-disabled.svg"));
    lblPage =
        makeLabel(this, QStringLiteral("lblPage"), {36, 168, 77, 17}, QStringLiteral("1/1"), CentredText);
    btnNext =
        makePictureButton(this, QStringLiteral("btnNext"), {112, 164, 25, 25},
                          QStringLiteral("arrow-right.svg"), {}, QStringLiteral("arrow-right-disabled.svg"));
    // Its pictures show its caption, so each language has pictures of its own.
    btnOK = makePictureButton(this, QStringLiteral("btnOK"), {12, 192, 125, 25},
                              tr("erase.svg", "the picture, which shows the caption"), {},
                              tr("erase-disabled.svg", "the disabled picture, which shows the caption"));
    btnPrev->setAccessibleName(tr("前の予定"));
    btnNext->setAccessibleName(tr("次の予定"));
    btnOK->setAccessibleName(tr("消去"));
}

// Left and Right step as the arrows do, Delete is 消去 while it is enabled. The controls were made
// in reading order, which is their Tab order.
void FrmMini::buildKeys() {
    bindShortcut(Command4, QKeySequence(Qt::CTRL | Qt::Key_M));
    bindShortcut(btnSet, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_PageUp})
        bindKey(this, QKeySequence(key), [this] { miniPrev(); });
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown})
        bindKey(this, QKeySequence(key), [this] { miniNext(); });
    // click() does nothing on a disabled button, so the key cannot delete an entry for which btnOK
    // is off; calling miniDel directly would.
    bindKey(this, QKeySequence(Qt::Key_Delete), [this] { btnOK->click(); });
    bindQuit(this);
}

void FrmMini::connectControls() {
    connect(&scheduler_, &Scheduler::secondTurned, this, &FrmMini::viewTimeMiniRealTime);
    connect(&scheduler_, &Scheduler::tableChanged, this, [this] {
        // This is not idle: when no entry is tracked, the kept index may name one by now, and
        // setting it again takes up that entry's id.
        setMiniRecIndex(MiniRecIndex());
        showminiRec(MiniRecIndex());
        setMiniRecPos(MiniRecIndex());
    });
    connect(Command4, &QToolButton::clicked, this, &FrmMini::fullSizeRequested);
    connect(btnSet, &QToolButton::clicked, this, &FrmMini::preferencesRequested);
    connect(btnPrev, &QToolButton::clicked, this, &FrmMini::miniPrev);
    connect(btnNext, &QToolButton::clicked, this, &FrmMini::miniNext);
    connect(btnOK, &QToolButton::clicked, this, &FrmMini::miniDel);
    connectSoundSwitch(ctx_, scheduler_.completion().hooks.sound, chkWav, lblTitle4);
}

void FrmMini::miniSize(QPoint at) {
    const ProcedureScope procedure(ctx_, QStringLiteral("miniSize"));
    move(at);
    setSoundBox(ctx_.settings.UseWav);
    // Opens at the first entry whatever was shown before, and fills the labels ahead of show(), so
    // that no old values appear.
    setMiniRecIndex(0);
    showminiRec(0);
    setMiniRecPos(0);
    show();
}

void FrmMini::setSoundBox(bool on) {
    // The box's signals are held back while it takes over the setting, so this does not pass for a
    // click by the user.
    const QSignalBlocker quiet(chkWav);
    chkWav->setChecked(on);
}

void FrmMini::showminiRec(qint32 index) {
    const ProcedureScope procedure(ctx_, QStringLiteral("showminiRec"));
    // One reading of the clock serves both the countdown and the completion time, so the two texts
    // belong to the same moment.
    const LocalDateTime now = ctx_.clock.now();
    if (!namesEntry(index)) {
        lblTime->clear();
        // The two labels that a long value may have widened are emptied through setFittedText with
        // their normal places; clear() would leave their geometry as it was.
        setFittedText(lblEst, {}, EstPlace, valueRoom_);
        setFittedText(lblCat, {}, CatPlace, valueRoom_);
        lblMemo->clear();
        return;
    }
    const TimeTableEntry &shown = ctx_.TimeTable.at(index);
    lblTime->setText(countdownText(ctx_, now, shown, Countdown::TimeOfDay));
    setFittedText(lblEst, completionTimeText(now, shown.dueAt), EstPlace, valueRoom_);
    setFittedText(lblCat, shownCategoryName(ctx_, shown.category), CatPlace, valueRoom_);
    lblMemo->setText(shown.memo);
}

void FrmMini::setMiniRecPos(qint32 index) {
    const ProcedureScope procedure(ctx_, QStringLiteral("setMiniRecPos"));
    const qsizetype count = ctx_.TimeTable.size();
    // An empty table has no page number and nothing to step to or delete.
    if (count == 0) {
        for (QToolButton *button : {btnPrev, btnNext, btnOK})
            button->setEnabled(false);
        lblPage->clear();
        return;
    }
    // The index counts from 0 and the page from 1: index 0 of 5 entries shows 1/5 with btnPrev
    // off, index 4 shows 5/5 with btnNext off.
    btnPrev->setEnabled(index > 0);
    btnNext->setEnabled(qsizetype(index) + 1 < count);
    lblPage->setText(QString::number(qint64(index) + 1) + u'/' + QString::number(count));
    if (namesEntry(index)) {
        const TimeTableEntry &entry = ctx_.TimeTable.at(index);
        // A pending entry cannot be erased. Whether it is pending depends on the time, so
        // viewTimeMiniRealTime repeats this test.
        btnOK->setEnabled(!IsEntryPending(ctx_, ctx_.clock.now(), entry.dueAt, entry.category));
    }
}

void FrmMini::miniPrev() {
    const ProcedureScope procedure(ctx_, QStringLiteral("miniPrev"));
    // The limit is checked here as well as on the button, because the keys call this method
    // directly.
    if (const qint32 index = MiniRecIndex(); index > 0) {
        setMiniRecIndex(index - 1);
        setMiniRecPos(index - 1);
        showminiRec(index - 1);
    }
}

void FrmMini::miniNext() {
    const ProcedureScope procedure(ctx_, QStringLiteral("miniNext"));
    // size() is signed, so an empty table gives -1 and no step is taken. With 5 entries, index 3
    // goes on to 4, and 4 stays.
    if (const qint32 index = MiniRecIndex(); qsizetype(index) < ctx_.TimeTable.size() - 1) {
        setMiniRecIndex(index + 1);
        setMiniRecPos(index + 1);
        showminiRec(index + 1);
    }
}

void FrmMini::miniDel() {
    const ProcedureScope procedure(ctx_, QStringLiteral("miniDel"));
    // The window follows the removal to the entry that took the deleted one's place, or the last.
    scheduler_.editing().deleteEntry(MiniRecIndex());
    // The position is asked for anew, since the index used for the deletion may now lie past the
    // end.
    setMiniRecPos(MiniRecIndex());
    showminiRec(MiniRecIndex());
}

// Only the countdown and the delete button change with the second.
void FrmMini::viewTimeMiniRealTime() {
    const ProcedureScope procedure(ctx_, QStringLiteral("viewTimeMiniRealTime"));
    if (ctx_.TimeTable.isEmpty()) {
        lblTime->clear();
        return;
    }
    const LocalDateTime now = ctx_.clock.now();
    // The kept index may name no entry even in a filled table; the countdown is then emptied
    // instead of standing still.
    if (const qint32 index = MiniRecIndex(); namesEntry(index)) {
        const TimeTableEntry &entry = ctx_.TimeTable.at(index);
        lblTime->setText(countdownText(ctx_, now, entry, Countdown::TimeOfDay));
        btnOK->setEnabled(!IsEntryPending(ctx_, now, entry.dueAt, entry.category));
    } else {
        lblTime->clear();
    }
}
