#include "core/BackgroundThread.h"

#include "core/Doorbell.h"

#include <QThread>

void BackgroundThread::Answers::send(std::function<void()> answer) {
    const std::lock_guard lock(mutex_);
    if (!bell_)
        return;
    queue_.push_back(std::move(answer));
    bell_->ringFromAnyThread();
}

void BackgroundThread::Answers::deliver() {
    for (;;) {
        std::function<void()> answer;
        {
            const std::lock_guard lock(mutex_);
            if (!bell_ || queue_.empty())
                return;
            answer = std::move(queue_.front());
            queue_.pop_front();
        }
        answer();
    }
}

void BackgroundThread::Work::runNext() {
    std::function<void()> next;
    {
        const std::lock_guard lock(mutex);
        if (stopping || queue.empty())
            return;
        next = std::move(queue.front());
        queue.pop_front();
        busy = true;
    }
    next();
    const std::lock_guard lock(mutex);
    busy = false;
}

void BackgroundThread::Work::markEnded() {
    const std::lock_guard lock(mutex);
    ended = true;
    endedChanged.notify_all();
}

bool BackgroundThread::Work::waitEnded(std::optional<std::chrono::milliseconds> bound) {
    std::unique_lock lock(mutex);
    if (!bound) {
        endedChanged.wait(lock, [this] { return ended; });
        return true;
    }
    return endedChanged.wait_for(lock, *bound, [this] { return ended; });
}

BackgroundThread::BackgroundThread(QString name, std::function<void()> atThreadEnd)
    : name_(std::move(name)), atThreadEnd_(std::move(atThreadEnd)) {
    // The bell keeps the answers alive until it is gone: a ring already queued at finish still
    // finds them, and finds nothing to deliver.
    answers_->bell_ = new Doorbell([answers = answers_] { answers->deliver(); });
}

BackgroundThread::~BackgroundThread() {
    finish(std::chrono::milliseconds(0));
}

void BackgroundThread::post(std::function<void()> work) {
    {
        const std::lock_guard lock(work_->mutex);
        if (work_->stopping)
            return;
        work_->queue.push_back(std::move(work));
    }
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(name_);
        workBell_ = new Doorbell([work = work_] { work->runNext(); });
        workBell_->moveToThread(thread_);
        // Without a context object: finished is emitted on the ending thread, and runs it there.
        QObject::connect(thread_, &QThread::finished, [work = work_, atThreadEnd = atThreadEnd_] {
            if (atThreadEnd)
                atThreadEnd();
            work->markEnded();
        });
        thread_->start();
    }
    workBell_->ringFromAnyThread();
}

bool BackgroundThread::finish(std::chrono::milliseconds bound) {
    bool busy = false;
    {
        const std::lock_guard lock(work_->mutex);
        work_->stopping = true;
        work_->queue.clear();
        busy = work_->busy;
    }
    {
        const std::lock_guard lock(answers_->mutex_);
        answers_->queue_.clear();
        // Later: finish may run inside an answer that the bell is delivering.
        if (answers_->bell_)
            answers_->bell_->deleteLater();
        answers_->bell_ = nullptr;
    }
    if (!thread_)
        return true;
    // The event loop ends as soon as the work under way returns.
    thread_->quit();
    const bool mayTakeLong = busy || atThreadEnd_;
    if (!work_->waitEnded(mayTakeLong ? std::optional(bound) : std::nullopt)) {
        // Deleting a running QThread would abort the process: both stay until it ends.
        thread_ = nullptr;
        workBell_ = nullptr;
        return false;
    }
    thread_->wait(); // only Qt's own clean-up of the thread is left
    delete workBell_;
    delete thread_;
    workBell_ = nullptr;
    thread_ = nullptr;
    return true;
}
