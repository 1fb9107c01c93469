// The building blocks both windows share: the fixed-width label font, labels, picture buttons
// and the background picture.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

// A fixed-width Japanese font at 9.75 points of a 96-dpi screen, in pixels so that the texts fit
// the fixed layout whatever the desktop's font scaling.
QFont labelFont();
// The same font at another size, in pixels of a 96-dpi screen.
QFont gothicFont(int pixels);
// A Japanese serif font, in pixels of a 96-dpi screen.
QFont minchoFont(int pixels);

// Labels have transparent backgrounds: the window's colour or picture shows through.
QLabel *makeLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text = {},
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
void placeLabel(QLabel *label, const QString &name, QRect geometry, const QString &text = {},
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A button showing one of our SVG pictures, drawn afresh at every scale; the disabled picture,
// when given, replaces the style's own greying.
QToolButton *makePictureButton(QWidget *parent, const QString &name, QRect geometry, const QString &picture,
                               const QString &toolTip = {}, const QString &disabledPicture = {});

// Loads the picture named in the settings. No path, no file there, or a file that is no picture
// leaves no picture (false).
bool loadBackgroundPicture(const QString &path, QPixmap &picture);
