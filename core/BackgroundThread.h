// The program's one way to run work off the GUI thread: a QThread with a worker object on it,
// work handed over in order and run in that order, answers handed back to the thread that owns
// the BackgroundThread, and one rule for shutdown. Work and answers pass through queues under a
// mutex of our own, so ThreadSanitizer sees every hand-over; Qt only rings the other thread.
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class Doorbell;
class QThread;

class BackgroundThread {
  public:
    // What work uses to hand answers back; it may outlive the BackgroundThread (a piece let go at
    // shutdown), and then drops them.
    class Answers {
      public:
        // From the work: answer runs later on the owner's thread, after the answers sent before;
        // never after finish.
        void send(std::function<void()> answer);

      private:
        friend class BackgroundThread;
        void deliver();

        std::mutex mutex_;
        std::deque<std::function<void()>> queue_;
        Doorbell *bell_ = nullptr; // on the owner's thread; null after finish
    };

    // The thread carries name in debuggers and in ThreadSanitizer's reports; it starts with the
    // first piece of work, so a program that never needs it never starts it. atThreadEnd runs on
    // the thread as it ends, after the work under way: the place to delete what the work made
    // there, and so, like that work, it is waited for no longer than finish's bound.
    explicit BackgroundThread(QString name, std::function<void()> atThreadEnd = {});
    // finish(0): a thread still busy is left to end with the process.
    ~BackgroundThread();
    BackgroundThread(const BackgroundThread &) = delete;
    BackgroundThread &operator=(const BackgroundThread &) = delete;

    // Runs work on the thread after every piece handed over before. After finish, nothing runs.
    void post(std::function<void()> work);
    std::shared_ptr<Answers> answers() const { return answers_; }
    // The one shutdown rule: work that has not started is dropped, and the work under way is
    // waited for at most bound; a thread still busy then is let go, to end with the process. An
    // idle thread without atThreadEnd is always waited for: it ends at once. True when the thread
    // has ended.
    bool finish(std::chrono::milliseconds bound);

  private:
    // Shared with the thread, which may outlive this object when it is let go.
    struct Work {
        void runNext();
        // Told by the thread as the very last thing it does with our objects. Waiting for this
        // rather than for QThread alone lets ThreadSanitizer see that the thread is done with them
        // before they are deleted: QThread's own hand-over happens inside uninstrumented Qt.
        void markEnded();
        // False when the deadline passed first.
        bool waitEnded(std::optional<std::chrono::milliseconds> bound);

        std::mutex mutex;
        std::condition_variable endedChanged;
        std::deque<std::function<void()>> queue;
        bool stopping = false;
        bool busy = false;
        bool ended = false;
    };

    QString name_;
    std::function<void()> atThreadEnd_;
    std::shared_ptr<Work> work_ = std::make_shared<Work>();
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
    QThread *thread_ = nullptr;
    Doorbell *workBell_ = nullptr; // lives on thread_
};
