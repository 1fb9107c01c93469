// A label that reports a click: the texts beside the sound boxes and the cells of the main list.
#pragma once

#include <QLabel>
#include <QMouseEvent>

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    // The click is the label's own: the window behind it, where a click ends the selection,
    // never sees it.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    // Like a button: the click counts when the press is released over the label.
    void mouseReleaseEvent(QMouseEvent *event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }
};
