/*
 * Sets up a window of fixed size and colour with its focus mark and accessibility, and paints an
 * optional picture over the colour. Closing emits windowClosed before the event is accepted, so
 * directly connected slots run while the window is still open.
 */
#include "ui/parts/FixedWindow.h"

#include "ui/parts/Accessibility.h"
#include "ui/parts/FocusMark.h"
#include "ui/parts/WindowParts.h"

#include <QCloseEvent>
#include <QPainter>

FixedWindow::FixedWindow(const QString &name, QSize size, QColor colour, QWidget *parent) : QWidget(parent) {
    setObjectName(name);
    setWindowRole(name); // how scripts and window managers tell the program's windows apart
    setFixedSize(size);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
    leaveUnlisted(new FocusMark(this));
    presentAsWindows();
}

bool FixedWindow::setBackgroundPicture(const QString &path) {
    QPixmap picture;
    // Loaded into a local first: loadBackgroundPicture empties its target, so a failed load would
    // otherwise wipe the picture now showing.
    const bool shown = loadBackgroundPicture(path, picture);
    if (shown)
        background_ = picture;
    for (QLabel *title : std::as_const(titleLabels))
        title->setVisible(!shown);
    update();
    return shown;
}

void FixedWindow::closeEvent(QCloseEvent *event) {
    emit windowClosed();
    event->accept();
}

void FixedWindow::paintEvent(QPaintEvent *) {
    if (!background_.isNull())
        QPainter(this).drawPixmap(0, 0, background_);
}
