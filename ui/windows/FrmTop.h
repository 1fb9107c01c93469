// The main window: the time table ten entries a page with live countdowns, the page buttons,
// the tool buttons, the sound switch, and the selection of a row with its in-place editors.
#pragma once

#include "engine/Scheduler.h"
#include "ui/dialogs/FrmTime.h"
#include "ui/parts/ClickableLabel.h"
#include "ui/parts/FixedWindow.h"
#include "ui/windows/EntryListView.h"
#include "ui/windows/PresetButtonRow.h"
#include "ui/windows/TimePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <optional>

class FrmTop : public FixedWindow {
    Q_OBJECT
  public:
    static constexpr int RowsPerPage = ::RowsPerPage;

    // Draws what the scheduler tells it; its rows complete first.
    FrmTop(AppContext &ctx, Scheduler &scheduler, QWidget *parent = nullptr);

    void viewTimeTable(qint32 page);
    // The countdowns of the page shown, on every turn of the second.
    void viewTimeTableRealTime();
    // Back from the compact window: the page shown, at its place, with the sound box in line.
    void fullSize(QPoint at);
    void TopPrev();
    void TopNext();
    // The add button: the time entry dialog, then the sorted table from page 1.
    void showFrmTime();
    // A left click on a preset button: one entry per live record, then the sorted table from page 1.
    void setTimeFromPriset(int index);
    void refreshPresetButtons() { presetRow_->refresh(); }

    // Created on first use and kept.
    FrmTime &frmTime();
    PresetButtonRow &presetButtonRow() { return *presetRow_; }

    // Selects the row (0 to 9) of the page shown and opens the editor of the column (0 the
    // remaining time, 1 the completion time, 2 the category, 3 the memo).
    void lineClick(int row, int column);
    // Ends the selection. Every window and dialog that adds, removes or reorders entries calls
    // it first.
    void outClick();
    qint32 TopSelected() const { return editing_.TopSelected(); }
    void cboCatClick();
    void MemoEdit();
    void TimeEditCheck();
    void frmTopSetTime();
    void CloseTime();
    void delYoteiRec();
    void delFinishedTop();
    // cboCat: "-----", then every category's name in table order (start-up, and after the
    // categories changed).
    void fillCategoryList();

    // The program sets the box itself (at start-up, on returning from the compact window); the
    // setting is not written back.
    void setSoundBox(bool on);
    bool soundBoxChecked() const { return chkWav->isChecked(); }
    QToolButton *presetButton(int slot) const { return btnPriset.at(slot); }

    // The page shown; other windows and dialogs set it back to 0 before they redraw.
    qint32 TopPage = 0;

  signals:
    // Command8: the user asks for the compact window.
    void compactWindowRequested();
    // btnRepair: the user asks for the repair-time calculator.
    void repairCalculatorRequested();
    // btnKazu: the user asks for the tally counter.
    void tallyCounterRequested();
    // btnPref: the user asks for the preferences dialog.
    void preferencesRequested();
    // Emitted first when the entry dialog opens or a preset starts: the selection, an index into
    // the table, ends on it before entries are added and the table re-sorted.
    void aboutToAddEntries();

  protected:
    // A click on the window's background ends the selection.
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Enter and Escape that the memo box and the category list leave unused close them.
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void buildLayout();
    void buildRows();
    void buildButtons();
    void buildEditors();
    // FrmTopKeys.cpp: the list's keys, the window's shortcuts and the reading order.
    void buildKeys();
    void setReadingOrder();
    bool listKey(const QKeyEvent *key);
    void stepSelection(int step);
    void showPage(qint32 page);
    void openEditor(TopColumn column);
    void connectControls();
    void connectEditors();
    void showSortedFirstPage();
    void showChoice(int row, const RowChoice &choice);
    void placeSelection(int row);
    void followSelection();
    void hideSelection();
    void hideEditors();
    void dropEditorFocus();
    std::array<QWidget *, 3> editors() const { return {cboCat, txtMemo, fraTime}; }

    struct RowsDrawn {
        LocalDateTime second;
        quint64 tableVersion;
        qint32 page;
        bool oneMinuteEarly;
        bool operator==(const RowsDrawn &) const = default;
    };

    AppContext &ctx_;
    Scheduler &scheduler_;
    TopEditing &editing_;
    std::optional<RowsDrawn> rowsDrawn_;
    // A child of this window, so that it stays above it; made at the first use.
    FrmTime *frmTime_ = nullptr;
    PresetButtonRow *presetRow_ = nullptr;

    // The list's focus stop, laid over the rows and behind them.
    EntryListView *lstRows = nullptr;
    std::array<ClickableLabel *, RowsPerPage> lblTime{};
    std::array<ClickableLabel *, RowsPerPage> lblEst{};
    std::array<ClickableLabel *, RowsPerPage> lblCat{};
    std::array<ClickableLabel *, RowsPerPage> lblMemo{};
    QLabel *lblPage = nullptr;
    ClickableLabel *lblWav = nullptr;
    QCheckBox *chkWav = nullptr;
    QToolButton *Command3 = nullptr;
    QToolButton *btnPref = nullptr;
    QToolButton *btnKazu = nullptr;
    QToolButton *btnRepair = nullptr;
    QToolButton *Command8 = nullptr;
    QToolButton *delFin = nullptr;
    PresetButtonRow::Buttons btnPriset{};
    QToolButton *btnTopPrev = nullptr;
    QToolButton *btnTopNext = nullptr;

    QWidget *shpSelect = nullptr;
    QPushButton *btnDel = nullptr;
    QComboBox *cboCat = nullptr;
    QLineEdit *txtMemo = nullptr;
    TimePanel *fraTime = nullptr;
};
