// Watches another object's events through a function: true from the function swallows the event.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

class EventFilter : public QObject {
    Q_OBJECT
  public:
    // Installs itself on watched, which owns it.
    EventFilter(QObject *watched, std::function<bool(QEvent *)> handle);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    std::function<bool(QEvent *)> handle_;
};
