// What both windows share: a fixed client area in a background colour, an optional picture
// drawn from the top left corner in place of the title labels, and the program's shutdown when
// the user closes the window.
#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QWidget>

class FixedWindow : public QWidget {
    Q_OBJECT
  public:
    FixedWindow(const QString &name, QSize size, QColor colour, QWidget *parent);

    // A picture that loads (see loadBackgroundPicture) shows at once in place of the column
    // titles; any other path brings the titles back and keeps the picture shown before. True when
    // the new picture shows.
    bool setBackgroundPicture(const QString &path);

  signals:
    // The window was closed (its close box, or the tray's exit): the program's shutdown.
    void windowClosed();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Hidden while a picture shows.
    QList<QLabel *> titleLabels;

  private:
    QPixmap background_;
};
