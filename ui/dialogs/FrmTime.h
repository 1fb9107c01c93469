// The time entry dialog "予定を追加": a duration in hours, minutes and seconds, a memo, a
// category and a sub-category. It adds one entry ending that long after the click, or hands its
// content to the preset registration dialog.
#pragma once

#include "data/AppContext.h"
#include "engine/TimeEntry.h"
#include "ui/dialogs/FrmPriset.h"
#include "ui/parts/ModalDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

class FrmTime : public ModalDialog {
    Q_OBJECT
  public:
    FrmTime(AppContext &ctx, QWidget *parent);

    // Every opening starts empty: no duration, no memo, category "-----".
    void prepare();
    bool checkEstimate();
    void changeCboCat();
    void changeCboSubCat();
    void setCarbonCopy();
    void clickSetTime();
    void clickMemory();
    void clickCancel();

    // Created on first use and kept, like this dialog.
    FrmPriset &frmPriset();

  signals:
    // A preset was registered: the preset buttons show it.
    void presetsChanged();

  protected:
    void reject() override { clickCancel(); }

  private:
    void buildLayout();
    void buildStepButtons();
    void setTabOrder();
    void connectControls();
    void fillSubCategories(qint32 category);
    // The entry the dialog holds, when its duration is usable.
    std::optional<TimedEntry> entryShown();
    void stepDuration(const QString &unit, qint32 step);

    AppContext &ctx_;
    FrmPriset *frmPriset_ = nullptr; // a child of this dialog, made at the first use

    QLineEdit *txtHH = nullptr;
    QLineEdit *txtMM = nullptr;
    QLineEdit *txtSS = nullptr;
    QLabel *lblNeeds = nullptr;
    QLineEdit *txtMemo = nullptr;
    QPushButton *Command3 = nullptr;
    QComboBox *cboCat = nullptr;
    QComboBox *cboSubCat = nullptr;
    QLabel *lblRemarks = nullptr;
    QPushButton *btnMem = nullptr;
    QPushButton *btnSetTime = nullptr;
    QPushButton *btnCancel = nullptr;
    // Hours, minutes, seconds; in each +10, +1, -10, -1.
    std::array<std::array<QToolButton *, 4>, 3> stepButtons{};
};
