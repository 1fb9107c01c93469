// The tally counter: six counters for the game's repeatable quests, each with a count, a note and
// buttons to add one, take one away and reset. Every change goes straight into the Counters table.
#pragma once

#include "data/AppContext.h"
#include "ui/parts/FixedWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <array>

class FrmCount : public FixedWindow {
    Q_OBJECT
  public:
    static constexpr int Rows = 6;

    explicit FrmCount(AppContext &ctx, QWidget *parent = nullptr);

    // Opens the window, or refreshes it when it is already shown, from the Counters table.
    void showFrmCount();

  private:
    void buildRow(int row);
    void connectRow(int row);

    AppContext &ctx_;

    std::array<QLabel *, Rows> lblBG{};
    std::array<QPushButton *, Rows> btnPlus{};
    std::array<QLabel *, Rows> lblCount{};
    std::array<QComboBox *, Rows> cboNote{};
    std::array<QPushButton *, Rows> btnMinus{};
    std::array<QPushButton *, Rows> btnReset{};
};
