// The program exactly as it runs, with two watches for bench/clock.sh, both from the first exposed
// window on. NORVANE_PROBE_HIDE=<seconds> hides the windows that much later, as the tray icon's
// double click does. NORVANE_PROBE_STALLS=<seconds> runs a 1 ms timer on the GUI thread for that long,
// from three seconds on (start-up's own work done), and prints the longest gap between its
// firings and when it ended: the longest the window could not have answered. A loaded machine, or
// the host of a virtual one, holds up every thread now and then; threads that only sleep show
// when, and the probe prints too the longest part of a gap outside those pauses: the program's own.
#include "ui/ProgramMain.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Nanoseconds = qint64;

Nanoseconds now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Span {
    Nanoseconds begin = 0;
    Nanoseconds end = 0;
    Nanoseconds length() const { return end - begin; }
};

// Shorter gaps are the timers' own jitter.
constexpr Nanoseconds noticedNs = 2'000'000;

// On each CPU a thread that only sleeps a millisecond at a time and notes when it woke later: then
// the machine held it up (other load, or the host of a virtual machine), not the program.
class MachinePauses {
  public:
    MachinePauses() {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        sched_getaffinity(0, sizeof cpus, &cpus);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &cpus))
                threads_.emplace_back([this, cpu] { run(cpu); });
    }
    ~MachinePauses() { stop(); }
    MachinePauses(const MachinePauses &) = delete;
    MachinePauses &operator=(const MachinePauses &) = delete;

    void stop() {
        stop_ = true;
        for (std::thread &thread : threads_)
            if (thread.joinable())
                thread.join();
    }
    Nanoseconds longest() const {
        Nanoseconds longest = 0;
        for (const Span pause : pauses_)
            longest = std::max(longest, pause.length() + 1'000'000);
        return longest;
    }
    // The part of the span that no pause covers; after stop().
    Nanoseconds uncovered(Span span) const {
        std::vector<Span> covered;
        for (const Span pause : pauses_)
            if (pause.end > span.begin && pause.begin < span.end)
                covered.push_back({std::max(pause.begin, span.begin), std::min(pause.end, span.end)});
        std::sort(covered.begin(), covered.end(), [](Span a, Span b) { return a.begin < b.begin; });
        Nanoseconds left = span.length(), reached = span.begin;
        for (const Span part : covered) {
            left -= std::max<Nanoseconds>(0, part.end - std::max(part.begin, reached));
            reached = std::max(reached, part.end);
        }
        return left;
    }

  private:
    void run(int cpu) {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(cpu, &only);
        pthread_setaffinity_np(pthread_self(), sizeof only, &only);
        for (Nanoseconds last = now(); !stop_;) {
            usleep(1000);
            const Nanoseconds woke = now();
            if (woke - last > noticedNs) {
                const std::lock_guard lock(mutex_);
                pauses_.push_back({last + 1'000'000, woke});
            }
            last = woke;
        }
    }

    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<Span> pauses_;
    std::vector<std::thread> threads_;
};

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
            const Nanoseconds tick = now();
            if (tick - last_ > noticedNs)
                gaps_.push_back({last_, tick});
            last_ = tick;
        });
        QTimer::singleShot(3000, this, [this] {
            machine_ = std::make_unique<MachinePauses>();
            start_ = last_ = now();
            watch_.start(1);
        });
        QTimer::singleShot((3 + seconds) * 1000, this, [this] { report(); });
    }

    // The longest gap, and the longest part of a gap in which the machine did not hold up the
    // threads that only sleep: the program's own.
    void report() {
        watch_.stop();
        machine_->stop();
        Span longest;
        Nanoseconds longestOwn = 0;
        for (const Span gap : gaps_) {
            if (gap.length() > longest.length())
                longest = gap;
            longestOwn = std::max(longestOwn, machine_->uncovered(gap));
        }
        std::printf("longest gap of the GUI thread: %.1f ms (ended %.1f s after the first window); "
                    "a thread that only sleeps: %.1f ms; the GUI thread's own: %.1f ms\n",
                    double(longest.length()) / 1e6, 3 + double(longest.end - start_) / 1e9,
                    double(machine_->longest()) / 1e6, double(longestOwn) / 1e6);
        std::fflush(stdout);
    }

    bool begun_ = false;
    QTimer watch_;
    std::unique_ptr<MachinePauses> machine_;
    Nanoseconds start_ = 0;
    Nanoseconds last_ = 0;
    std::vector<Span> gaps_;
};

} // namespace

int main(int argc, char **argv) {
    std::unique_ptr<ClockProbe> probe;
    return runNorvane(argc, argv, [&] { probe = std::make_unique<ClockProbe>(); });
}
