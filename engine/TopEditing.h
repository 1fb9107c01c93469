// The main window's selection and what its in-place edits mean. The selection is an index into
// the time table, so whatever removes or reorders entries ends it first: an open editor must
// never write into another entry.
#pragma once

#include "data/AppContext.h"

#include <functional>
#include <optional>

inline constexpr int RowsPerPage = 10;

// The cells of a row, as lineClick numbers them.
enum class TopColumn : qint16 { Remaining = 0, Completion = 1, Category = 2, Memo = 3 };
enum class TopEditor { None, DateTime, Category, Memo };

// The six boxes of the date-time editor as typed.
struct DateTimeTexts {
    QString year, month, day, hours, minutes, seconds;
};

// What a click on a row selected, for the window to fill and show its editors.
struct RowChoice {
    qint32 index = -1;
    TopEditor editor = TopEditor::None;
    QString memo;
    // In the category list headed by "-----", which a code without a category selects.
    qint32 categoryPosition = 0;
    DateTimeTexts dueAt;
};

class TopEditing {
  public:
    explicit TopEditing(AppContext &ctx) : ctx_(ctx) {}

    // The selected entry's table index, or -1.
    qint32 TopSelected() const { return selected_; }

    // Selects row of the page shown; an empty row ends the selection and selects nothing.
    std::optional<RowChoice> lineClick(qint32 page, int row, TopColumn column);
    void outClick();
    // The editors: each writes into the selected entry and does nothing without one. True when
    // the entry changed, so the window redraws.
    bool cboCatClick(qint32 listPosition);
    bool MemoEdit(const QString &text);
    bool TimeEditCheck(const DateTimeTexts &texts);
    // Stores a valid date-time and re-sorts the table (the selection ends first). A completed
    // entry moved past now is pending again.
    bool frmTopSetTime(const DateTimeTexts &texts);
    // Asks before deleting the selected entry; true when it was deleted.
    bool delYoteiRec();
    // Removes every completed entry, without a question.
    void delFinishedTop();
    // Removes the entry at index without a question (the main window's after its question, the
    // compact window's for the completed entry it shows).
    void deleteEntry(qsizetype index);

    // Told whenever the selection ends, so the window hides the bar and the editors.
    std::function<void()> selectionEnded;

  private:
    bool selects(qsizetype index) const { return index >= 0 && index < ctx_.TimeTable.size(); }
    qsizetype whereNow(const TimeTableEntry &chosen) const;

    AppContext &ctx_;
    qint32 selected_ = -1;
};
