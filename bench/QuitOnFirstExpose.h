// Ends a start-up probe once the first window has been exposed, i.e. could be painted on screen:
// the moment a user sees the program. The probe prints that moment (nanoseconds of the system
// clock) on standard output, so that the benchmark can time start-up without the teardown.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

class QuitOnFirstExpose : public QObject {
  public:
    QuitOnFirstExpose() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && !quitting_) {
            quitting_ = true;
            // After the expose has been handled, so its painting is part of the measure.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("painted %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};
