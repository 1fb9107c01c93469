// The main window's selection and what its in-place edits mean. The selection holds its entry by
// identity, so an open editor writes into the entry the user chose however the table is sorted
// or shrunk around it; when that entry leaves the table, the selection ends.
#pragma once

#include "data/AppContext.h"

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

class TopEditing : public QObject {
    Q_OBJECT
  public:
    explicit TopEditing(AppContext &ctx, QObject *parent = nullptr);

    // The selected entry's table index now, or -1.
    qint32 TopSelected() const { return qint32(ctx_.TimeTable.indexOf(selected_)); }
    EntryId selectedEntry() const { return selected_; }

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

  signals:
    // The selection ended: the window hides the bar and the editors.
    void selectionEnded();
    // The selected entry stands at another index now: the window moves the bar after it.
    void selectionMoved();

  private:
    bool selects(qsizetype index) const { return index >= 0 && index < ctx_.TimeTable.size(); }
    void followTable(const QList<EntryId> &removed);

    AppContext &ctx_;
    EntryId selected_ = NoEntry;
};
