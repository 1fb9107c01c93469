/*
 * Delivers events through Qt and hands an escaping exception to onUnexpectedError, if set.
 */
#include "ui/desktop/GuardedApplication.h"

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (onUnexpectedError)
            onUnexpectedError(std::current_exception());
        // The event counts as handled, and the event loop goes on.
        return true;
    }
}
