// A dialog of the program's own: a fixed client area on our decorative background picture, run
// modally until it is hidden. Its close box and Esc act as its cancel button (reject).
#pragma once

#include <QDialog>
#include <QPixmap>

class ModalDialog : public QDialog {
    Q_OBJECT
  public:
    ModalDialog(const QString &name, const QString &caption, QSize clientArea, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPixmap background_;
};
