// The program exactly as it runs, with two watches for bench/clock.sh, both from the first exposed
// window on. NORVANE_PROBE_HIDE=<seconds> hides the windows that much later, as the tray icon's
// double click does. NORVANE_PROBE_STALLS=<seconds> runs a 1 ms timer on the GUI thread for that long,
// from three seconds on (start-up's own work done), and prints the longest gap between its
// firings and when it ended: the longest the window could not have answered. On a busy machine the
// thread also waits for a CPU; the longest gap less that wait (the kernel's schedstat) is the
// program's own part.
#include "ui/ProgramMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// The calling thread's time so far waiting on a run queue for a CPU, in nanoseconds.
qint64 waitedForCpuNs(int schedstat) {
    char text[128] = {};
    if (pread(schedstat, text, sizeof text - 1, 0) <= 0)
        return 0;
    long long running = 0, waiting = 0;
    return std::sscanf(text, "%lld %lld", &running, &waiting) == 2 ? waiting : 0;
}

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
            const qint64 waited = waitedForCpuNs(schedstat_);
            if (now - last_ > longest_) {
                longest_ = now - last_;
                longestEnded_ = now;
            }
            longestOwn_ = std::max(longestOwn_, now - last_ - (waited - lastWaited_));
            last_ = now;
            lastWaited_ = waited;
        });
        QTimer::singleShot(3000, this, [this] {
            schedstat_ = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
            lastWaited_ = waitedForCpuNs(schedstat_);
            elapsed_.start();
            watch_.start(1);
        });
        QTimer::singleShot((3 + seconds) * 1000, this, [this] {
            watch_.stop();
            ::close(schedstat_);
            std::printf("longest gap of the GUI thread: %.1f ms (ended %.1f s after the first window); "
                        "less its waits for a CPU: %.1f ms\n",
                        double(longest_) / 1e6, 3 + double(longestEnded_) / 1e9, double(longestOwn_) / 1e6);
            std::fflush(stdout);
        });
    }

    bool begun_ = false;
    QTimer watch_;
    QElapsedTimer elapsed_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    qint64 longestEnded_ = 0;
    int schedstat_ = -1;
    qint64 lastWaited_ = 0;
    qint64 longestOwn_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    std::unique_ptr<ClockProbe> probe;
    return runNorvane(argc, argv, [&] { probe = std::make_unique<ClockProbe>(); });
}
