// The main window: the time table ten entries a page with live countdowns, the page buttons,
// the tool buttons and the sound switch.
#pragma once

#include "engine/Completion.h"
#include "ui/ClickableLabel.h"
#include "ui/FixedWindow.h"
#include "ui/FrmTime.h"
#include "ui/PresetButtonRow.h"

#include <QCheckBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class FrmTop : public FixedWindow {
    Q_OBJECT
  public:
    static constexpr int RowsPerPage = 10;

    FrmTop(AppContext &ctx, Completion &completion, QWidget *parent = nullptr);

    void viewTimeTable(qint32 page);
    void viewTimeTableRealTime();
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

    // The program sets the box itself (at start-up, on returning from the compact window) with
    // SuppressEvents set, so that the setting is not written back.
    void setSoundBox(bool on) { chkWav->setChecked(on); }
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
    // the table, must end before entries are added and the table re-sorted.
    void aboutToAddEntries();

  private:
    void buildLayout();
    void buildRows();
    void buildButtons();
    void connectControls();
    void showSortedFirstPage();

    struct RowsDrawn {
        LocalDateTime second;
        quint64 tableVersion;
        qint32 page;
        bool oneMinuteEarly;
        bool operator==(const RowsDrawn &) const = default;
    };

    AppContext &ctx_;
    Completion &completion_;
    QTimer Timer1;
    std::optional<RowsDrawn> rowsDrawn_;
    std::unique_ptr<FrmTime> frmTime_;
    PresetButtonRow *presetRow_ = nullptr;

    std::array<QLabel *, RowsPerPage> lblTime{};
    std::array<QLabel *, RowsPerPage> lblEst{};
    std::array<QLabel *, RowsPerPage> lblCat{};
    std::array<QLabel *, RowsPerPage> lblMemo{};
    QLabel *lblPage = nullptr;
    ClickableLabel *lblWav = nullptr;
    QCheckBox *chkWav = nullptr;
    QToolButton *Command3 = nullptr;
    QToolButton *btnPref = nullptr;
    QToolButton *btnKazu = nullptr;
    QToolButton *btnRepair = nullptr;
    QToolButton *Command8 = nullptr;
    QToolButton *delFin = nullptr;
    std::array<QToolButton *, 5> btnPriset{};
    QToolButton *btnTopPrev = nullptr;
    QToolButton *btnTopNext = nullptr;
};
