/*
 * Hangs a function on another object's event stream, living as that object's child.
 */
#include "ui/parts/EventFilter.h"

EventFilter::EventFilter(QObject *watched, std::function<bool(QEvent *)> handle)
    : QObject(watched), handle_(std::move(handle)) {
    watched->installEventFilter(this);
}

bool EventFilter::eventFilter(QObject *, QEvent *event) {
    return handle_(event);
}
