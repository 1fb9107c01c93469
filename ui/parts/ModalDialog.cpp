/*
 * Prepares a fixed-size dialog with its name, caption, font and focus mark, and paints its
 * background from a picture rendered at the first paint and then kept.
 */
#include "ui/parts/ModalDialog.h"

#include "ui/parts/FocusMark.h"
#include "ui/parts/WindowParts.h"

#include <QPainter>

ModalDialog::ModalDialog(const QString &name, const QString &caption, QSize clientArea, QWidget *parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowRole(name); // how scripts and window managers tell the program's windows apart
    setWindowTitle(caption);
    setFixedSize(clientArea);
    setFont(labelFont());
    new FocusMark(this);
}

void ModalDialog::paintEvent(QPaintEvent *) {
    const qreal ratio = devicePixelRatioF();
    // The size is fixed, so only a new pixel ratio, as on a move to another screen, makes the kept
    // picture stale.
    if (background_.isNull() || background_.devicePixelRatio() != ratio)
        background_ = drawPicture(QStringLiteral("dialog-background.svg"), size(), ratio);
    QPainter(this).drawPixmap(0, 0, background_);
}
