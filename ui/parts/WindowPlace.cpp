/*
 * Works out where a window goes from the frame rectangles of it and its owner, since the move
 * calls place the frame and not the client area. Both placing functions take the size from
 * frameSize, propose positions around the owner and, when the owner has a screen, hold the result
 * to that screen's available area. Without a screen the proposed position is used as it is.
 */
#include "ui/parts/WindowPlace.h"

#include <QScreen>
#include <algorithm>

namespace {

// Before its first showing a window's frame is unknown: it gets the frame of the owner's kind.
QSize frameSize(const QWidget &window, const QWidget &owner) {
    // A frame equal to the client geometry means that no borders are known yet, so the owner's
    // border widths are added instead.
    if (const QRect known = window.frameGeometry(); known != window.geometry())
        return known.size();
    const QRect frame = owner.frameGeometry();
    const QRect client = owner.geometry();
    return window.size().grownBy({client.left() - frame.left(), client.top() - frame.top(),
                                  frame.right() - client.right(), frame.bottom() - client.bottom()});
}

// The room of owner's screen without panels, or nothing when it has no screen.
QRect screenRoom(const QWidget &owner) {
    const QScreen *screen = owner.screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QRect keptInside(QRect frame, const QRect &area) {
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        // std::clamp needs a lower bound no greater than the upper one, which the inner max
        // ensures. In an area from 0 to 1920, a length of 400 at 1700 moves to 1520, while a
        // length of 2000 starts at 0.
        return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
    };
    frame.moveTo(along(frame.left(), frame.width(), area.left(), area.width()),
                 along(frame.top(), frame.height(), area.top(), area.height()));
    return frame;
}

void placeOver(QWidget &window, const QWidget &owner) {
    QRect frame(QPoint(), frameSize(window, owner));
    frame.moveCenter(owner.frameGeometry().center());
    const QRect room = screenRoom(owner);
    window.move((room.isValid() ? keptInside(frame, room) : frame).topLeft());
}

void placeBeside(QWidget &window, const QWidget &owner) {
    if (window.isVisible())
        return;
    const QRect by = owner.frameGeometry();
    const QSize size = frameSize(window, owner);
    // QRect's right() and bottom() are the last pixels inside, so the + 1 makes the frames touch
    // without overlapping. The order here is the order of preference.
    const QRect sides[] = {
        {QPoint(by.right() + 1, by.top()), size},
        {QPoint(by.left() - size.width(), by.top()), size},
        {QPoint(by.left(), by.bottom() + 1), size},
        {QPoint(by.left(), by.top() - size.height()), size},
    };
    const QRect room = screenRoom(owner);
    if (!room.isValid()) {
        window.move(sides[0].topLeft());
        return;
    }
    const auto fits = std::find_if(std::begin(sides), std::end(sides),
                                   [&room](const QRect &side) { return room.contains(side); });
    window.move(fits != std::end(sides) ? fits->topLeft() : keptInside(sides[0], room).topLeft());
}
