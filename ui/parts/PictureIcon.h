// An icon drawn from one of our SVG pictures when a size of it is first shown. Qt's SVG icon engine
// reads a picture once when it is added and again when it is drawn; start-up adds some twenty of
// them and shows few, so these read each picture only when drawing it.
#pragma once

#include <QIconEngine>
#include <QList>

class PictureIconEngine : public QIconEngine {
  public:
    // Resource paths; without a disabled picture, the style greys the picture as for any icon.
    PictureIconEngine(const QString &picture, const QString &disabledPicture);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override { return false; }

  private:
    struct Drawn {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };

    QPixmap draw(QSize size, QIcon::Mode mode) const;

    QString picture_;
    QString disabledPicture_;
    QList<Drawn> drawn_; // a button shows a size or two in a mode or two
};
