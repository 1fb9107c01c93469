// The program's one way to run work off the GUI thread: a QThread with a worker object on it,
// work handed over by queued calls and run in the order it came, and one rule for shutdown.
// Each piece of work owns what it touches; results go back to the GUI thread by a queued call
// or a signal of the caller's own.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QObject;
class QThread;

class BackgroundThread {
  public:
    // The thread carries name in debuggers and in ThreadSanitizer's reports; it starts with the
    // first piece of work, so a program that never needs it never starts it.
    explicit BackgroundThread(QString name);
    // finish(0): a thread still busy is left to end with the process.
    ~BackgroundThread();
    BackgroundThread(const BackgroundThread &) = delete;
    BackgroundThread &operator=(const BackgroundThread &) = delete;

    // Runs work on the thread after every piece handed over before. After finish, nothing runs.
    void post(std::function<void()> work);
    // The one shutdown rule: work that has not started is dropped, and the work under way is
    // waited for at most bound; a thread still busy then is let go, to end with the process. An
    // idle thread is always waited for: it ends at once. True when the thread has ended.
    bool finish(std::chrono::milliseconds bound);

  private:
    QString name_;
    // Shared with the work in flight, which may outlive this object when it is let go.
    struct State {
        std::atomic<bool> stopping{false};
        std::atomic<bool> busy{false};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    QThread *thread_ = nullptr;
    QObject *worker_ = nullptr; // lives on thread_
};
