// The settings keep the window position in twips, 1/1440 of an inch: fifteen to a pixel of a
// 96-dpi screen, whatever the screen the program runs on.
#pragma once

#include "core/AppSettings.h"

#include <QPoint>
#include <QSize>
#include <algorithm>
#include <limits>

constexpr int TwipsPerPixel = 15; // at 96 dots per inch

// A position that is negative or not left of (above) the screen's far edge starts at 0.
inline WindowPosition clampToScreen(WindowPosition pos, QSize screenPixels) {
    const auto inside = [](qint16 twips, int pixels) {
        return twips >= 0 && twips < pixels * TwipsPerPixel ? twips : qint16(0);
    };
    return {inside(pos.left, screenPixels.width()), inside(pos.top, screenPixels.height())};
}

inline QPoint toPixels(WindowPosition pos) {
    return {pos.left / TwipsPerPixel, pos.top / TwipsPerPixel};
}

inline WindowPosition toTwips(QPoint pixels) {
    const auto twips = [](int px) {
        return qint16(std::clamp(px * TwipsPerPixel, 0, int(std::numeric_limits<qint16>::max())));
    };
    return {twips(pixels.x()), twips(pixels.y())};
}
