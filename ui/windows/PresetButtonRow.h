// The main window's five preset buttons and their menu m_priset: a left click asks the window to
// start the button's presets, a right press opens the menu that shows or clears them.
#pragma once

#include "data/AppContext.h"
#include "engine/PresetButtons.h"

#include <QMenu>
#include <QToolButton>
#include <array>

class PresetButtonRow : public QObject {
    Q_OBJECT
  public:
    using Buttons = std::array<QToolButton *, PresetButtonCount>;

    PresetButtonRow(AppContext &ctx, const Buttons &buttons, QWidget *window);

    // Enables exactly the buttons with live records and gives each its memos as tool tip.
    void refresh();
    void openMenu(int index, QPoint globalPosition);
    // m_priset_name and m_priset_clear, for the button the menu was opened on.
    void showContent();
    void clearButton();

    QMenu *menu() const { return m_priset; }

  signals:
    void startRequested(int index);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    AppContext &ctx_;
    Buttons btnPriset;
    QMenu *m_priset = nullptr;
    QAction *m_priset_name = nullptr;
    QAction *m_priset_clear = nullptr;
    qint16 menuIndex_ = -1;
};
