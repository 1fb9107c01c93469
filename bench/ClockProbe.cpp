// The program exactly as it runs, with two watches for bench/clock.sh, both from the first exposed
// window on. NORVANE_PROBE_HIDE=<seconds> hides the windows that much later, as the tray icon's
// double click does. NORVANE_PROBE_STALLS=<seconds> runs a 1 ms timer on the GUI thread for that long,
// from three seconds on (start-up's own work done), and prints the longest gap between its
// firings and when it ended: the longest the window could not have answered.
#include "ui/ProgramMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

class ClockProbe : public QObject {
  public:
    ClockProbe() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && !begun_) {
            begun_ = true;
            QTimer::singleShot(0, this, [this] { begin(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void begin() {
        if (const int hideAfter = qEnvironmentVariableIntValue("NORVANE_PROBE_HIDE"); hideAfter > 0)
            QTimer::singleShot(hideAfter * 1000, this, [] {
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (window->isVisible()) {
                        window->showMinimized();
                        window->hide();
                    }
            });
        const int seconds = qEnvironmentVariableIntValue("NORVANE_PROBE_STALLS");
        if (seconds <= 0)
            return;
        watch_.setTimerType(Qt::PreciseTimer);
        connect(&watch_, &QTimer::timeout, this, [this] {
            const qint64 now = elapsed_.nsecsElapsed();
            if (now - last_ > longest_) {
                longest_ = now - last_;
                longestEnded_ = now;
            }
            last_ = now;
        });
        QTimer::singleShot(3000, this, [this] {
            elapsed_.start();
            watch_.start(1);
        });
        QTimer::singleShot((3 + seconds) * 1000, this, [this] {
            watch_.stop();
            std::printf("longest gap of the GUI thread: %.1f ms (ended %.1f s after the first window)\n",
                        double(longest_) / 1e6, 3 + double(longestEnded_) / 1e9);
            std::fflush(stdout);
        });
    }

    bool begun_ = false;
    QTimer watch_;
    QElapsedTimer elapsed_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    qint64 longestEnded_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    std::unique_ptr<ClockProbe> probe;
    return runNorvane(argc, argv, [&] { probe = std::make_unique<ClockProbe>(); });
}
