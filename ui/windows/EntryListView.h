// The main list's focus stop, laid over the rows behind their labels, and what a screen reader
// gets of the list: a table with the columns 残り時間, 完了時刻, カテゴリ and メモ, one row per entry
// on the page shown (empty rows are left out), and the selected row marked.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

class EntryListView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Columns = 4;

    // Where the table's texts are read, all on the window that shows the rows.
    struct Source {
        std::array<QLabel *, Columns> headers{};
        std::function<int()> rowCount;
        std::function<QLabel *(int row, int column)> cell;
        // -1 when no row of the page is selected.
        std::function<int()> selectedRow;
    };

    EntryListView(QWidget *window, Source source);
    const Source &source() const { return source_; }

    // The selection moved or ended: a screen reader hears of the row now selected.
    void selectionChanged();
    // Another page, or other entries on it: the table is read afresh.
    void rowsChanged();

  private:
    Source source_;
};
