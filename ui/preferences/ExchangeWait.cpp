#include "ui/preferences/ExchangeWait.h"

#include <QCoreApplication>
#include <QGuiApplication>

QString waitForExchange(const QList<QWidget *> &starters, const std::function<QString()> &exchange) {
    QList<QWidget *> disabled;
    for (QWidget *starter : starters)
        if (starter->isEnabled()) {
            starter->setEnabled(false);
            disabled.append(starter);
        }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Gets the cursor to the screen before the wait; the user's input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString reply = exchange();
    // The clicks queued during the wait now reach disabled buttons and are dropped.
    QCoreApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
    for (QWidget *starter : std::as_const(disabled))
        starter->setEnabled(true);
    return reply;
}
