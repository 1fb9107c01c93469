// A mark around the control that has the keyboard focus, plain to see on any background: two
// pixels, white outside and black inside. It follows the focus at once, whoever moved it (a key,
// a click or the program), and takes in the caption that names the control.
#pragma once

#include <QWidget>

class FocusMark : public QWidget {
  public:
    // A child of window, drawn over its controls; window owns it.
    explicit FocusMark(QWidget *window);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void follow(QWidget *focused);
};
