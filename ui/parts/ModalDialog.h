// A dialog of the program's own: a fixed client area on our decorative background picture, run
// modally until it is hidden. Its close box and Esc act as its cancel button (reject).
#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>

class ModalDialog : public QDialog {
    Q_OBJECT
  public:
    ModalDialog(const QString &name, const QString &caption, QSize clientArea, QWidget *parent);

    // Shows the dialog and returns once it is hidden. With whileOpen set (tests), the dialog is
    // shown, whileOpen works it, and whatever it left open is closed as by the close box.
    void runModal();
    std::function<void()> whileOpen;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPixmap background_;
};
