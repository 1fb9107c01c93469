// The preferences dialog's tests of the outside programs block the window until their bounded
// exchange ends.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// Runs exchange under the busy cursor with the buttons that start exchanges disabled. They stay
// disabled until the clicks the user made during the wait have been handled, so none of those
// starts a second exchange. Returns the exchange's reply.
QString waitForExchange(const QList<QWidget *> &starters, const std::function<QString()> &exchange);
