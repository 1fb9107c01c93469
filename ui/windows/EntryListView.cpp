/*
 * Presents the list's labels to assistive technology as a table. The view's constructor installs a
 * factory, through which Qt gets an EntryListAccessible for a view; that object holds a fixed grid
 * of CellAccessible objects and reads texts and selection from the view's Source at the moment of
 * asking. Nothing of these is stored here, so the window has to call selectionChanged and
 * rowsChanged when they change, or a screen reader keeps what it last heard. Children are numbered
 * row by row with the headers first, and the events use the same numbers.
 */
#include "ui/windows/EntryListView.h"

#include <QAccessibleWidget>

namespace {

class EntryListAccessible;

// A header (row -1) or a cell of the table, read from its label.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(EntryListAccessible *table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    // A cell outlives the entry it stands for: with 5 rows filled, the cell of row 7 stays
    // registered but has no label and reports itself invalid.
    bool isValid() const override { return label() != nullptr; }
    // With no object of its own, a cell is not created or removed by Qt along with a widget; the
    // table registers and deletes it by hand.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && label() ? label()->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        const QLabel *shown = label();
        return shown ? QRect(shown->mapToGlobal(QPoint()), shown->size()) : QRect();
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override {
        // The cast has to come before the conversion to void *: the second base lies at another
        // address than the first, and the caller turns the pointer straight back into that base.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                       : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

  private:
    QLabel *label() const;

    EntryListAccessible *table_;
    int row_;
    int column_;
};

class EntryListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    static constexpr int MaxRows = 10;

    explicit EntryListAccessible(EntryListView *list) : QAccessibleWidget(list, QAccessible::Table) {
        // Makes all cells in advance: 11 rows of 4 with the headers, 44 objects in all. A client
        // may hold on to a cell, so cells turn invalid instead of being deleted as entries come
        // and go.
        for (int row = -1; row < MaxRows; ++row)
            for (int column = 0; column < EntryListView::Columns; ++column) {
                auto *cell = new CellAccessible(this, row, column);
                cells_.append({cell, QAccessible::registerAccessibleInterface(cell)});
            }
    }
    ~EntryListAccessible() override {
        // Registration handed the cells to Qt's cache, so they are deleted through it, by id.
        for (const auto &cell : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(cell.second);
    }

    bool hasFocus() const { return widget()->hasFocus(); }
    const EntryListView::Source &source() const { return static_cast<EntryListView *>(widget())->source(); }
    // Row -1 holds the headers.
    QAccessibleInterface *cellOf(int row, int column) const {
        // A row beyond those now filled is refused, although its cell objects exist.
        if (row < -1 || row >= std::min(MaxRows, rowCount()) || column < 0 || column >= columnCount())
            return nullptr;
        // One row is skipped for the headers: row 2, column 1 lies at (2 + 1) * 4 + 1 = 13.
        return cells_.at((row + 1) * EntryListView::Columns + column).first;
    }

    int childCount() const override { return (rowCount() + 1) * EntryListView::Columns; }
    QAccessibleInterface *child(int index) const override {
        // The reverse of cellOf: 13 gives row 13 / 4 - 1 = 2 and column 13 % 4 = 1, while 0 to 3
        // give row -1, the headers.
        return index < 0 ? nullptr
                         : cellOf(index / EntryListView::Columns - 1, index % EntryListView::Columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Searches just the cells that count as children now, so the leftover cell of an emptied
        // row is not found.
        for (qsizetype i = 0; i < childCount(); ++i)
            if (cells_.at(i).first == child)
                return int(i);
        return -1;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override {
        return row < 0 ? nullptr : cellOf(row, column);
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount() ? source().headers.at(column)->text() : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return EntryListView::Columns; }
    int rowCount() const override { return source().rowCount(); }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return source().selectedRow() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override {
        QList<QAccessibleInterface *> selected;
        if (const int row = source().selectedRow(); row >= 0)
            for (int column = 0; column < columnCount(); ++column)
                selected.append(cellOf(row, column));
        return selected;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const int row = source().selectedRow();
        return row >= 0 ? QList<int>{row} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == source().selectedRow(); }
    // The selection can be read through this interface but not changed; false tells the client so.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to refresh here: the grid is fixed and its texts are read live.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

  private:
    QList<std::pair<CellAccessible *, QAccessible::Id>> cells_;
};

// The bodies from here on need the full definition of EntryListAccessible, which itself needs
// CellAccessible first.
QWindow *CellAccessible::window() const {
    return table_->window();
}

QAccessibleInterface *CellAccessible::parent() const {
    return table_;
}

QAccessibleInterface *CellAccessible::table() const {
    return table_;
}

QLabel *CellAccessible::label() const {
    if (row_ < 0)
        return table_->source().headers.at(column_);
    // The live row count is checked first, so the source is not asked for a row that is not on the
    // page.
    return row_ < table_->rowCount() ? table_->source().cell(row_, column_) : nullptr;
}

bool CellAccessible::isSelected() const {
    return row_ >= 0 && table_->isRowSelected(row_);
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const {
    return {table_->cellOf(-1, column_)};
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state;
    state.selectable = row_ >= 0;
    state.selected = isSelected();
    state.focusable = row_ >= 0;
    // The keyboard focus lies on the view as a whole, so the cells of the selected row report it
    // while the view has it.
    state.focused = isSelected() && table_->hasFocus();
    return state;
}

QAccessibleInterface *entryListInterface(const QString &, QObject *object) {
    if (auto *list = qobject_cast<EntryListView *>(object))
        return new EntryListAccessible(list);
    // Null for any other class lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

EntryListView::EntryListView(QWidget *window, Source source) : QWidget(window), source_(std::move(source)) {
    // The factory serves the whole program, so a static's initialiser installs it once, with the
    // first view made.
    static const bool installed = [] {
        QAccessible::installFactory(entryListInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tr("予定の一覧"));
}

void EntryListView::selectionChanged() {
    if (!QAccessible::isActive())
        return;
    const int row = source_.selectedRow();
    QAccessibleEvent selection(this, QAccessible::Selection);
    // Points at the first cell of the row, past the headers: row 2 gives (2 + 1) * 4 = 12. Without
    // a selection, -1 stands for the table itself.
    selection.setChild(row < 0 ? -1 : (row + 1) * Columns);
    QAccessible::updateAccessibility(&selection);
    // Moving the selection moves no widget focus, so Qt would report none; the new row is
    // announced as focused as well, but only while the view has the focus.
    if (row >= 0 && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild((row + 1) * Columns);
        QAccessible::updateAccessibility(&focus);
    }
}

void EntryListView::rowsChanged() {
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}
