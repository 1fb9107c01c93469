// The turns of the two windows: the main window's compact-window button and the compact window's
// full-size button hand over to the other window (exactly one is shown, and BootMode remembers
// which), and the clock hears of every window shown or hidden, since that changes how often it
// must wake.
#pragma once

#include "ui/windows/FrmMini.h"

class WindowSwitch : public QObject {
    Q_OBJECT
  public:
    WindowSwitch(AppContext &ctx, Scheduler &scheduler, FrmTop &top, FrmMini &mini);

    void showCompactWindow();
    void showMainWindow();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    AppContext &ctx_;
    Scheduler &scheduler_;
    FrmTop &top_;
    FrmMini &mini_;
};
