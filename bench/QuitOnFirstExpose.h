// Ends a start-up probe once the first window has been exposed, i.e. could be painted on screen:
// the moment a user sees the program.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitOnFirstExpose : public QObject {
  public:
    QuitOnFirstExpose() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && !quitting_) {
            quitting_ = true;
            // After the expose has been handled, so its painting is part of the measure.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};
