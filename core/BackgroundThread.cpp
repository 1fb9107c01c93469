#include "core/BackgroundThread.h"

#include <QDeadlineTimer>
#include <QThread>

BackgroundThread::BackgroundThread(QString name) : name_(std::move(name)) {}

BackgroundThread::~BackgroundThread() {
    finish(std::chrono::milliseconds(0));
}

void BackgroundThread::post(std::function<void()> work) {
    if (state_->stopping)
        return;
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(name_);
        worker_ = new QObject;
        worker_->moveToThread(thread_);
        thread_->start();
    }
    QMetaObject::invokeMethod(
        worker_,
        [state = state_, work = std::move(work)] {
            // Marked busy before looking at stopping, as finish sets stopping before it looks at
            // busy: of the two, at least one sees the other.
            state->busy = true;
            if (!state->stopping)
                work();
            state->busy = false;
        },
        Qt::QueuedConnection);
}

bool BackgroundThread::finish(std::chrono::milliseconds bound) {
    state_->stopping = true;
    if (!thread_)
        return true;
    // The event loop ends as soon as the work under way returns; what is still queued never runs.
    thread_->quit();
    const QDeadlineTimer deadline = state_->busy ? QDeadlineTimer(bound.count()) : QDeadlineTimer::Forever;
    if (!thread_->wait(deadline)) {
        // Deleting a running QThread would abort the process: both stay until it ends.
        thread_ = nullptr;
        worker_ = nullptr;
        return false;
    }
    delete worker_;
    delete thread_;
    worker_ = nullptr;
    thread_ = nullptr;
    return true;
}
