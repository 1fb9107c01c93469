// The repair-time calculator: a ship's level, class and hit points in, its time in the dock out.
// It only shows the result; nothing is stored.
#pragma once

#include "app/RepairTime.h"
#include "ui/parts/FixedWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class FrmRepair : public FixedWindow {
    Q_OBJECT
  public:
    explicit FrmRepair(AppContext &ctx, QWidget *parent = nullptr);

    // Opens the window; the boxes keep what they held last time, the class starts at the first.
    void showRepair();
    void calcRepair();

  private:
    void buildLayout();

    AppContext &ctx_;
    RepairBaseTable base_{};
    // The class the result line was computed for; -1 before the first calculation.
    int resultClass_ = -1;

    QLineEdit *txtLevel = nullptr;
    QComboBox *cboShipType = nullptr;
    QLineEdit *txtHP = nullptr;
    QLineEdit *txtMaxHP = nullptr;
    QLabel *lblNeeds = nullptr;
    QPushButton *btnCalc = nullptr;
};
