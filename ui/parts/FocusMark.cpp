/*
 * Listens to the application's focus changes and moves one overlay widget around the focused
 * control of its window. It hides when the focus is nowhere, on the window itself or in another
 * window.
 */
#include "ui/parts/FocusMark.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int Margin = 3;

QRect placeIn(const QWidget *window, const QWidget *widget) {
    return {widget->mapTo(window, QPoint()), widget->size()};
}

} // namespace

FocusMark::FocusMark(QWidget *window) : QWidget(window) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::follow(QWidget *focused) {
    QWidget *window = parentWidget();
    if (!focused || focused == window || focused->window() != window) {
        hide();
        return;
    }
    QRect around = placeIn(window, focused);
    for (const QLabel *caption : window->findChildren<QLabel *>())
        if (caption->buddy() == focused && caption->isVisible())
            around |= placeIn(window, caption);
    // With a margin of 3, a control at (10, 10) of 50 by 20 gets a mark at (7, 7) of 56 by 26. The
    // clipping keeps the frame visible for controls at the window's edge.
    setGeometry(around.adjusted(-Margin, -Margin, Margin, Margin).intersected(window->rect()));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(Qt::white);
    // drawRect paints one pixel beyond the given width and height: 20 pixels wide, the white line
    // spans columns 0 to 19 and the black one 1 to 18.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
