#include "ui/windows/WindowFlash.h"

#include <QApplication>

void flashVisibleWindow(FrmTop &top, FrmMini &mini) {
    QWidget *window = mini.isVisible() ? static_cast<QWidget *>(&mini) : &top;
    // 0: until the window is activated, as a flash with the system's blink rate does.
    QApplication::alert(window, 0);
}
