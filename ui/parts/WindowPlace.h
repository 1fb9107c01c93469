// Where the program's own windows open: by the window the user works in, and whole on its screen,
// also where no window manager places them.
#pragma once

#include <QRect>
#include <QWidget>

// The frame moved as little as needed to lie whole inside area; a frame larger than area keeps
// its top left corner inside.
QRect keptInside(QRect frame, const QRect &area);
// Centred over owner.
void placeOver(QWidget &window, const QWidget &owner);
// Next to owner without covering it: to its right, left, below or above, the first side where the
// window fits whole on owner's screen; failing all four, right of it as far as the screen allows.
// A window already open stays where the user put it.
void placeBeside(QWidget &window, const QWidget &owner);
