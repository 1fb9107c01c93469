/*
 * Builds the controls the windows are made of, and the fonts, pictures and list contents they
 * show. The make functions create a child of the given parent, which owns it, at a fixed place;
 * specialised ones such as makeMemoBox start from a plainer one and add input rules. Labels start
 * with labelFont, which captionPlace and setFittedText also measure with. The built-in pictures
 * are resources that must be registered before the first is read, so the functions that use them
 * call loadPictures first.
 */
#include "ui/parts/WindowParts.h"

#include "core/Files.h"
#include "ui/parts/PictureIcon.h"
#include "ui/parts/SavableText.h"
#include "ui/parts/TextBoxes.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <stdexcept>

// The pictures live in this static library, where nothing would pull them into the program.
static void loadPictures() {
    static const bool loaded = [] {
        // This macro cannot be used inside a namespace, which is why the function is a file-level
        // static instead of standing in an unnamed one.
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(loaded);
}

QFont labelFont() {
    return gothicFont(13);
}

QFont gothicFont(int pixels) {
    QFont font;
    // The first installed family wins, and the style hint counts when none is found. The same font
    // is listed under its Japanese and its English name, since a system may know it by either.
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("ＭＳ ゴシック"),
                      QStringLiteral("MS Gothic"), QStringLiteral("Noto Sans Mono CJK JP")});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixels);
    return font;
}

QFont minchoFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAMincho"), QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"),
                      QStringLiteral("Noto Serif CJK JP")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    return font;
}

void placeLabel(QLabel *label, const QString &name, QRect geometry, const QString &text,
                Qt::Alignment alignment) {
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    label->setAlignment(alignment);
    label->setFont(labelFont());
    label->setAutoFillBackground(false);
}

QLabel *makeLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text,
                  Qt::Alignment alignment) {
    auto *label = new QLabel(parent);
    placeLabel(label, name, geometry, text, alignment);
    return label;
}

// Shrinks the font from 13 pixels, down to 7 at the least, until the text fits room; if the text
// is still wider than designed, the label grows around its centre and is pushed back inside room.
// Example: designed starts at 100 and is 40 wide, room starts at 95 and is 100 wide, and the text
// measures 60. The font stays at 13, the label becomes 60 wide, its left edge comes to 100 + (40 -
// 60) / 2 = 90 and is then moved to 95.
void setFittedText(QLabel *label, const QString &text, QRect designed, QRect room) {
    constexpr int SmallestPixelSize = 7;
    QFont font = labelFont();
    int width = QFontMetrics(font).horizontalAdvance(text);
    while (width > room.width() && font.pixelSize() > SmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        width = QFontMetrics(font).horizontalAdvance(text);
    }
    QRect place = designed;
    if (width > designed.width()) {
        place.setWidth(width);
        place.moveLeft(designed.left() + (designed.width() - width) / 2);
        if (place.right() > room.right())
            place.moveRight(room.right());
        // Checked after the right edge, so the left one wins when even the smallest font is too
        // wide: the text keeps its start and runs out of room on the right.
        if (place.left() < room.left())
            place.moveLeft(room.left());
    }
    label->setFont(font);
    label->setGeometry(place);
    label->setText(text);
}

QToolButton *makePictureButton(QWidget *parent, const QString &name, QRect geometry, const QString &picture,
                               const QString &toolTip, const QString &disabledPicture) {
    loadPictures();
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    const QString folder = QStringLiteral(":/icons/");
    // The icon owns the engine. An absent disabled picture must stay an empty path, not become the
    // bare folder, because the engine tests for emptiness to let the style grey the picture.
    button->setIcon(QIcon(new PictureIconEngine(
        folder + picture, disabledPicture.isEmpty() ? QString() : folder + disabledPicture)));
    // Leaves 3 pixels on each side: a button of 30 by 30 shows an icon of 24 by 24.
    button->setIconSize(geometry.size() - QSize(6, 6));
    button->setToolTip(toolTip);
    // Reached by Tab, not taken by a click: the mouse leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry, const QString &caption,
                        const QString &toolTip) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    // Push buttons in a dialog are auto-default otherwise, and Enter in a text box would press
    // one.
    button->setAutoDefault(false);
    return button;
}

QComboBox *makeDropDown(QWidget *parent, const QString &name, QRect geometry, const QString &toolTip) {
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setToolTip(toolTip);
    box->setEditable(false);
    return box;
}

QPixmap drawPicture(const QString &picture, QSize size, qreal devicePixelRatio) {
    loadPictures();
    // Sized in device pixels: 400 by 300 at a ratio of 1.5 becomes 600 by 450. Once the ratio is
    // set on the pixmap, the painter counts in logical pixels, so the picture is rendered to the
    // unscaled size.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/icons/") + picture).render(&painter, QRectF(QPointF(), QSizeF(size)));
    return pixmap;
}

bool loadBackgroundPicture(const QString &path, QPixmap &picture) {
    // Emptied first, so that the caller holds a null picture whenever false comes back.
    picture = QPixmap();
    if (path.isEmpty() || !FileExists(path))
        return false;
    // A damaged picture leaves the window plain: failing here would stop every start-up.
    return picture.load(path);
}

// Centres one line of text in the row: with a row at 10 of height 24 and a line height of 14, the
// caption starts at 15.
QRect captionPlace(QRect row) {
    const int lineHeight = QFontMetrics(labelFont()).height();
    return {row.left(), row.top() + (row.height() - lineHeight) / 2, row.width(), lineHeight};
}

QLabel *makeCaption(QWidget *parent, const QString &name, QRect row, const QString &text) {
    return makeLabel(parent, name, captionPlace(row), text);
}

// FocusMark finds a control's caption by this buddy link and frames both together. The caption is
// returned so that the call can wrap the one that makes it.
QLabel *captionOf(QLabel *caption, QWidget *control) {
    caption->setBuddy(control);
    return caption;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, QRect geometry) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLineEdit *makeDigitsBox(QWidget *parent, const QString &name, QRect geometry, int maxLength) {
    QLineEdit *box = makeTextBox(parent, name, geometry);
    box->setMaxLength(maxLength);
    acceptDigitsOnly(box);
    selectAllOnFocus(box);
    return box;
}

namespace {
constexpr int MemoMaxLength = 140;
} // namespace

QLineEdit *makeMemoBox(QWidget *parent, const QString &name, QRect geometry) {
    QLineEdit *box = makeTextBox(parent, name, geometry);
    box->setMaxLength(MemoMaxLength);
    keepTextSavable(box);
    selectAllOnFocus(box);
    return box;
}

// A memo from the data file or a preset may be longer than one typed here. The box shows it
// whole, so that an edit does not cut it, and takes no typing past that length.
void setMemoText(QLineEdit *box, const QString &memo) {
    // The limit goes first, because setText cuts to the limit in force. A memo of 200 characters
    // raises it to 200, and the next short one brings it back to 140.
    box->setMaxLength(std::max<int>(MemoMaxLength, int(memo.size())));
    box->setText(memo);
}

QLineEdit *withUnit(QLineEdit *box, const QString &labelName, QRect geometry, const QString &unit) {
    // The unit label shares the box's parent, so its geometry counts from the same corner as the
    // box's.
    makeLabel(box->parentWidget(), labelName, geometry, unit)->setBuddy(box);
    // The unit is all a listener needs to tell the boxes apart.
    box->setAccessibleName(unit);
    return box;
}

QComboBox *makeFreeTextCombo(QWidget *parent, const QString &name, QRect geometry) {
    QComboBox *box = makeDropDown(parent, name, geometry);
    box->setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    selectAllOnFocus(box);
    return box;
}

QListWidget *makeList(QWidget *parent, const QString &name, QRect geometry) {
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    return list;
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, QRect geometry, const QString &caption) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLabel *makeHeading(QWidget *parent, QRect geometry, const QString &caption) {
    QLabel *heading = makeLabel(parent, {}, geometry, caption);
    fillLabel(heading, QColor(128, 128, 128), Qt::white);
    return heading;
}

// Call it after placeLabel, which turns the filling off again and would hide the background
// colour.
void fillLabel(QLabel *label, QColor background, QColor text) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
}

// Listeners hear nothing while the list is emptied and filled, then one change to the first row.
// With no lines they hear nothing at all, so the caller must itself clear whatever depends on the
// selection.
void refillList(QListWidget *list, const QStringList &lines) {
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(lines);
        list->setCurrentRow(-1);
    }
    if (!lines.isEmpty())
        list->setCurrentRow(0);
}

void refillCombo(QComboBox *box, const QStringList &lines) {
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(lines);
        // Filling an empty combo box can select its first entry by itself. Without this step the
        // selection of index 0 below would then be no change, and its signal would not come.
        box->setCurrentIndex(-1);
    }
    if (!lines.isEmpty())
        box->setCurrentIndex(0);
}

QPlainTextEdit *makeReplyBox(QWidget *parent, const QString &name, QRect geometry) {
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    return box;
}

void showReply(QPlainTextEdit *box, const QString &reply) {
    // The line ends are changed in a copy, and the caller's reply keeps its own.
    box->setPlainText(QString(reply).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
