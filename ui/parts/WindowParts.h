// The building blocks the windows share: the fixed-width label font, labels, picture buttons,
// the background picture, and the dialogs' buttons, headings and lists.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

// A fixed-width Japanese font at 9.75 points of a 96-dpi screen, in pixels so that the texts fit
// the fixed layout whatever the desktop's font scaling.
QFont labelFont();
// The same font at another size, in pixels of a 96-dpi screen.
QFont gothicFont(int pixels);
// A Japanese serif font, in pixels of a 96-dpi screen.
QFont minchoFont(int pixels);

// Labels draw their text from the top, as the layout's heights assume (titles 17 to 25 pixels
// high start level with each other); a few centre it across their width.
constexpr Qt::Alignment LeftText = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment CentredText = Qt::AlignHCenter | Qt::AlignTop;

// Labels have transparent backgrounds: the window's colour or picture shows through.
QLabel *makeLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text = {},
                  Qt::Alignment alignment = LeftText);
void placeLabel(QLabel *label, const QString &name, QRect geometry, const QString &text = {},
                Qt::Alignment alignment = LeftText);

// Sets a centred label's text so that all of it shows: a date cut at both ends reads as another
// date. A text wider than the label's designed place widens the label about the same centre,
// moved as little as needed to stay inside room; only a text wider than room itself is drawn in
// a smaller font.
void setFittedText(QLabel *label, const QString &text, QRect designed, QRect room);

// A button showing one of our SVG pictures, drawn afresh at every scale; the disabled picture,
// when given, replaces the style's own greying.
QToolButton *makePictureButton(QWidget *parent, const QString &name, QRect geometry, const QString &picture,
                               const QString &toolTip = {}, const QString &disabledPicture = {});

// A dialog's push button; Enter in a text box presses none of them.
QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry, const QString &caption,
                        const QString &toolTip = {});
// A drop-down list without free text.
QComboBox *makeDropDown(QWidget *parent, const QString &name, QRect geometry, const QString &toolTip = {});

// One of our SVG pictures stretched over size, sharp at the screen's pixel ratio.
QPixmap drawPicture(const QString &picture, QSize size, qreal devicePixelRatio);

// Loads the picture named in the settings. No path, no file there, or a file that is no picture
// leaves no picture (false).
bool loadBackgroundPicture(const QString &path, QPixmap &picture);

// A caption in the row of the control it names, row being as high as that control: its line of
// text is centred on the row, level with the text the control centres on itself.
QRect captionPlace(QRect row);
QLabel *makeCaption(QWidget *parent, const QString &name, QRect row, const QString &text);
// Makes the caption name control: its mnemonic, if any, focuses the control, and a screen reader
// reads the caption as the control's name.
QLabel *captionOf(QLabel *caption, QWidget *control);

QLineEdit *makeTextBox(QWidget *parent, const QString &name, QRect geometry);
// A number box: only digits and "/" from the keyboard, at most maxLength characters. Entering
// it, like the memo box, selects its whole text.
QLineEdit *makeDigitsBox(QWidget *parent, const QString &name, QRect geometry, int maxLength);
// A memo box: at most 140 characters, held to the input rule of the texts kept in data files.
QLineEdit *makeMemoBox(QWidget *parent, const QString &name, QRect geometry);
// Shows a memo in a box that makeMemoBox made, whole even when longer than the typing limit.
void setMemoText(QLineEdit *box, const QString &memo);
// Writes a box's unit ("時間", "分", "年" ...) in a label at geometry beside it; returns the box.
QLineEdit *withUnit(QLineEdit *box, const QString &labelName, QRect geometry, const QString &unit);
// A drop-down list that also takes free text, never adding it to the list.
QComboBox *makeFreeTextCombo(QWidget *parent, const QString &name, QRect geometry);
QListWidget *makeList(QWidget *parent, const QString &name, QRect geometry);
QCheckBox *makeCheckBox(QWidget *parent, const QString &name, QRect geometry, const QString &caption);
// A heading bar of the dialogs: white text on grey, the caption starting with one blank.
QLabel *makeHeading(QWidget *parent, QRect geometry, const QString &caption);
// Gives a label a background of its own in place of the transparent one.
void fillLabel(QLabel *label, QColor background, QColor text);

// Lists are refilled quietly, as a list control's clearing raises no click; then the first line
// is selected the way a click would select it. An empty list selects nothing.
void refillList(QListWidget *list, const QStringList &lines);
void refillCombo(QComboBox *box, const QStringList &lines);

// A read-only box of several lines for an outside program's reply.
QPlainTextEdit *makeReplyBox(QWidget *parent, const QString &name, QRect geometry);
// Replies end their lines with CR LF; the box shows them as plain lines.
void showReply(QPlainTextEdit *box, const QString &reply);
