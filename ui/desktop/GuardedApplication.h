// Every event handler and timer slot of the program runs inside notify(): an exception that
// escapes one becomes the fatal-error message instead of a crash that loses the text.
#pragma once

#include <QApplication>
#include <functional>

class GuardedApplication : public QApplication {
    Q_OBJECT
  public:
    using QApplication::QApplication;

    // Receives the exception that escaped a handler.
    std::function<void(std::exception_ptr)> onUnexpectedError;

    bool notify(QObject *receiver, QEvent *event) override;
};
