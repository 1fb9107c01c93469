/*
 * Hands over between the two windows on their request signals, passing the position across and
 * recording the choice in BootMode, while an event filter on both reports shows and hides to the
 * scheduler.
 */
#include "ui/windows/WindowSwitch.h"

WindowSwitch::WindowSwitch(AppContext &ctx, Scheduler &scheduler, FrmTop &top, FrmMini &mini)
    : ctx_(ctx), scheduler_(scheduler), top_(top), mini_(mini) {
    connect(&top_, &FrmTop::compactWindowRequested, this, &WindowSwitch::showCompactWindow);
    connect(&mini_, &FrmMini::fullSizeRequested, this, &WindowSwitch::showMainWindow);
    // The callback captures this object, so the scheduler must not call it after the object is
    // gone.
    scheduler_.setWindowShown([this] { return top_.isVisible() || mini_.isVisible(); });
    top_.installEventFilter(this);
    mini_.installEventFilter(this);
}

// BootMode is 1 for the compact window and 0 for the main one.
void WindowSwitch::showCompactWindow() {
    mini_.miniSize(top_.pos());
    top_.hide();
    ctx_.settings.BootMode = 1;
}

void WindowSwitch::showMainWindow() {
    top_.fullSize(mini_.pos());
    mini_.hide();
    ctx_.settings.BootMode = 0;
}

// Asked once the show or hide is done, when the windows' visibility reads as it now is.
bool WindowSwitch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(&scheduler_, &Scheduler::windowsShownChanged, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
