// A parameterless queued call that tells an object's thread to look at a queue: what the queue
// holds passes under our own mutex, which ThreadSanitizer sees, and not through Qt's event queue,
// whose locks it cannot see in an uninstrumented Qt.
#pragma once

#include <QObject>
#include <functional>

class Doorbell : public QObject {
    Q_OBJECT
  public:
    explicit Doorbell(std::function<void()> answer) : answer_(std::move(answer)) {}

    // From any thread: answer runs soon on the thread this object lives on.
    void ringFromAnyThread() { QMetaObject::invokeMethod(this, "ring", Qt::QueuedConnection); }

  private slots:
    void ring() { answer_(); }

  private:
    std::function<void()> answer_;
};
