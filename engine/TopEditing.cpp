/*
 * Keeps one selected entry by its id and applies the window's edits to it. lineClick sets the
 * selection, outClick ends it, and each edit asks TopSelected for the present index before
 * writing, since sorting and removal shift indexes. Signals from the table end the selection when
 * its entry is removed and report when it may have moved.
 */
#include "engine/TopEditing.h"

#include "core/Helpers.h"
#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "data/TimeTable.h"
#include "engine/ServerTimeEvents.h"

#include <QCoreApplication>

namespace {

QString deleteQuestion(bool automatic) {
    const QString question = QCoreApplication::translate("TopEditing", "削除しても良いですか？");
    // An entry that is not automatic, or one whose automatic setting is already off, gets the
    // plain question without the warning.
    if (!automatic)
        return question;
    return QCoreApplication::translate("TopEditing",
                                       "このレコードは、自動設定されたものです。\r\n"
                                       "削除した場合、演習/任務の更新時刻の自動設定は解除されます。\r\n"
                                       "(必要な場合は、設定画面から再設定できます。)\r\n") +
           question;
}

DateTimeTexts dateTimeTexts(LocalDateTime t) {
    return {QString::number(t.year()), QString::number(t.month()),  QString::number(t.day()),
            QString::number(t.hour()), QString::number(t.minute()), QString::number(t.second())};
}

bool readDateTime(const DateTimeTexts &t, LocalDateTime &result) {
    return getDate2(t.year, t.month, t.day, t.hours, t.minutes, t.seconds, result);
}

TopEditor editorFor(TopColumn column, bool pending) {
    // A completed entry still gets selected, but no editor opens on it.
    if (!pending)
        return TopEditor::None;
    switch (column) {
    case TopColumn::Completion:
        return TopEditor::DateTime;
    case TopColumn::Category:
        return TopEditor::Category;
    case TopColumn::Memo:
        return TopEditor::Memo;
    case TopColumn::Remaining:
        break;
    }
    return TopEditor::None;
}

} // namespace

TopEditing::TopEditing(AppContext &ctx, QObject *parent) : QObject(parent), ctx_(ctx) {
    connect(&ctx_.TimeTable, &EntryTable::entriesRemoved, this, &TopEditing::followTable);
    // Any move in the table is reported while something is selected, even if the selected entry
    // kept its place; the window has to read TopSelected again.
    connect(&ctx_.TimeTable, &EntryTable::entriesMoved, this, [this] {
        if (selected_ != NoEntry)
            emit selectionMoved();
    });
}

void TopEditing::followTable(const QList<EntryId> &removed) {
    if (selected_ != NoEntry && removed.contains(selected_))
        outClick();
}

std::optional<RowChoice> TopEditing::lineClick(qint32 page, int row, TopColumn column) {
    const ProcedureScope procedure(ctx_, QStringLiteral("lineClick"));
    // Page and row count from 0: page 2, row 3 is index 23. Widening page first keeps the product
    // from overflowing 32 bits.
    const qsizetype index = qsizetype(page) * RowsPerPage + row;
    if (!selects(index)) {
        outClick();
        return std::nullopt;
    }
    // A click from one entry straight to another replaces the id without emitting selectionEnded.
    selected_ = ctx_.TimeTable.idAt(index);
    const TimeTableEntry &entry = ctx_.TimeTable.at(index);
    return RowChoice{qint32(index), editorFor(column, entry.pending), entry.memo,
                     GetPosbyCategoryCD(ctx_, entry.category, true), dateTimeTexts(entry.dueAt)};
}

void TopEditing::outClick() {
    const ProcedureScope procedure(ctx_, QStringLiteral("outClick"));
    // Cleared before the signal, so a slot that asks for the selection already finds none.
    selected_ = NoEntry;
    emit selectionEnded();
}

bool TopEditing::cboCatClick(qint32 listPosition) {
    const ProcedureScope procedure(ctx_, QStringLiteral("cboCatClick"));
    const qsizetype index = TopSelected();
    if (!selects(index))
        return false;
    ctx_.TimeTable.setCategory(index, GetCategoryCDbyPos(ctx_, listPosition, true));
    return true;
}

bool TopEditing::MemoEdit(const QString &text) {
    const ProcedureScope procedure(ctx_, QStringLiteral("MemoEdit"));
    const qsizetype index = TopSelected();
    if (!selects(index))
        return false;
    ctx_.TimeTable.setMemo(index, text);
    return true;
}

bool TopEditing::TimeEditCheck(const DateTimeTexts &texts) {
    const ProcedureScope procedure(ctx_, QStringLiteral("TimeEditCheck"));
    // The parsed value is dropped; the check uses the same reader as frmTopSetTime, so both accept
    // the same texts.
    LocalDateTime ignored;
    return readDateTime(texts, ignored);
}

bool TopEditing::frmTopSetTime(const DateTimeTexts &texts) {
    const ProcedureScope procedure(ctx_, QStringLiteral("frmTopSetTime"));
    LocalDateTime dueAt;
    const qsizetype index = TopSelected();
    // Unreadable texts or a lost selection return before anything is written, and the selection
    // stays as it was.
    if (!readDateTime(texts, dueAt) || !selects(index))
        return false;
    ctx_.TimeTable.setDueAt(index, dueAt);
    // An entry set to a later time after it completed is due again: without its flag it would
    // count down and turn "完了" with no sound, flash or notification.
    if (dueAt > ctx_.clock.now())
        ctx_.TimeTable.setPending(index, true);
    // Ended before the sort, so that the entriesMoved handler finds no selection and emits no
    // selectionMoved for an editor that is closing.
    outClick();
    sortTask(ctx_);
    return true;
}

bool TopEditing::delYoteiRec() {
    const ProcedureScope procedure(ctx_, QStringLiteral("delYoteiRec"));
    if (!selects(TopSelected()))
        return false;
    // The id and the automatic flag are taken before the question, because afterwards selected_
    // may be NoEntry and the old index may name another entry.
    const EntryId chosen = selected_;
    const bool automatic = isAutomaticExactly(ctx_.TimeTable.at(TopSelected()));
    if (!ctx_.prompts.askYesNo(deleteQuestion(automatic && ctx_.settings.AutoSet),
                               QCoreApplication::translate("TopEditing", "予定の削除")))
        return false;
    // The question's message loop runs the ticks, whose server entries may have moved the entry
    // and ended the selection.
    const qsizetype index = ctx_.TimeTable.indexOf(chosen);
    // If the entry left the table during the question, index is -1: deleteEntry then only ends the
    // selection, and AutoSet keeps its value.
    deleteEntry(index);
    if (index >= 0 && automatic)
        ctx_.settings.AutoSet = false;
    return true;
}

void TopEditing::deleteEntry(qsizetype index) {
    // With the selection ended first, followTable has nothing to match when the record goes, and
    // selectionEnded is not emitted a second time.
    outClick();
    if (selects(index))
        delRec(ctx_, index);
}

void TopEditing::delFinishedTop() {
    const ProcedureScope procedure(ctx_, QStringLiteral("delFinishedTop"));
    outClick();
    delFinished(ctx_);
}
