/*
 * Renders an SVG picture the first time a size and mode are asked for and answers repeats from a
 * cache. paint turns its rectangle into device pixels and asks pixmap, which calls draw only when
 * the cache has no match.
 */
#include "ui/parts/PictureIcon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

PictureIconEngine::PictureIconEngine(const QString &picture, const QString &disabledPicture)
    : picture_(picture), disabledPicture_(disabledPicture) {}

void PictureIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) {
    // At a ratio of 1.5 a 24 pixel square asks for 36 pixels and is painted back into 24, which
    // keeps it sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap PictureIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) {
    // The on/off state is no part of the match: both states share one picture.
    for (const Drawn &d : std::as_const(drawn_))
        if (d.size == size && d.mode == mode)
            return d.pixmap;
    const QPixmap drawn = draw(size, mode);
    drawn_.append({size, mode, drawn});
    return drawn;
}

// As Qt's SVG icon engine does: a mode without a picture of its own shows the picture as the
// style renders that mode.
QPixmap PictureIconEngine::draw(QSize size, QIcon::Mode mode) const {
    const bool ownPicture = mode == QIcon::Normal || (mode == QIcon::Disabled && !disabledPicture_.isEmpty());
    QSvgRenderer renderer(mode == QIcon::Disabled && ownPicture ? disabledPicture_ : picture_);
    // The picture keeps its proportions inside the size asked for, as Qt's engine draws it.
    const QSize fitted = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    // An empty size leaves nothing to paint on, so a null pixmap goes back.
    if (fitted.isEmpty())
        return {};
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QPixmap drawn = QPixmap::fromImage(image);
    // Styles exist only under a QApplication; without one, the picture goes back as drawn.
    if (ownPicture || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return drawn;
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
}

// The copy takes the pictures drawn so far with it; QPixmap shares their data until one is
// changed.
QIconEngine *PictureIconEngine::clone() const {
    return new PictureIconEngine(*this);
}

QString PictureIconEngine::key() const {
    return QStringLiteral("PictureIconEngine");
}
