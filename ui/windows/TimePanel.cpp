/*
 * Builds a frame of six digit boxes and two buttons and turns what happens in it into three
 * signals. A change in a box goes out as textsChanged, while the two buttons and their keys end in
 * storeClicked and closeClicked. Nothing is parsed or saved here: the owner reads the boxes
 * through texts(), fills them through setTexts() and decides with setStoreEnabled() whether
 * storing is possible.
 */
#include "ui/windows/TimePanel.h"

#include "ui/parts/WindowParts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

TimePanel::TimePanel(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraTime"));
    setGeometry(124, 0, 417, 49);
    // The system's window colour, not the main window's own.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    setPalette(colours);
    setAutoFillBackground(true);

    // Each box with its unit label to the right, as laid out at 96 dpi.
    txtYYYY = addBox(QStringLiteral("txtYYYY"), {8, 20, 41, 25}, 4, QStringLiteral("Label1"), 52,
                     QCoreApplication::translate("TimePanel", "年"));
    txtMonth = addBox(QStringLiteral("txtMonth"), {68, 20, 29, 25}, 2, QStringLiteral("Label2"), 100,
                      QCoreApplication::translate("TimePanel", "月"));
    txtDD = addBox(QStringLiteral("txtDD"), {116, 20, 29, 25}, 2, QStringLiteral("Label3"), 148,
                   QCoreApplication::translate("TimePanel", "日"));
    txtHH = addBox(QStringLiteral("txtHH"), {168, 20, 29, 25}, 2, QStringLiteral("Label5"), 200,
                   QCoreApplication::translate("TimePanel", "時"));
    txtMM = addBox(QStringLiteral("txtMM"), {216, 20, 29, 25}, 2, QStringLiteral("Label6"), 248,
                   QCoreApplication::translate("TimePanel", "分"));
    txtSS = addBox(QStringLiteral("txtSS"), {264, 20, 29, 25}, 2, QStringLiteral("Label7"), 296,
                   QCoreApplication::translate("TimePanel", "秒"));

    btnTime = makeButton(this, QStringLiteral("btnTime"), {344, 24, 49, 21},
                         QCoreApplication::translate("TimePanel", "設定"));
    btnTimeClose = makeButton(this, QStringLiteral("btnTimeClose"), {400, 0, 17, 17}, QStringLiteral("X"));
    // Opened by keyboard, the panel starts at its first box.
    setFocusProxy(txtYYYY);
    btnTimeClose->setAccessibleName(tr("日時の編集を閉じる"));
    for (QPushButton *button : {btnTime, btnTimeClose}) {
        button->setFont(labelFont());
        // Reached by Tab, not taken by a click: the mouse leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(btnTime, &QPushButton::clicked, this, &TimePanel::storeClicked);
    connect(btnTimeClose, &QPushButton::clicked, this, &TimePanel::closeClicked);
}

// unitX is the label's left edge within the panel, not a gap: the year box ends at 8 + 41 = 49 and
// its label starts at 52.
QLineEdit *TimePanel::addBox(const QString &name, QRect geometry, int maxLength, const QString &unitName,
                             int unitX, const QString &unit) {
    QLineEdit *box =
        withUnit(makeDigitsBox(this, name, geometry, maxLength), unitName, {unitX, 28, 29, 21}, unit);
    box->setFont(labelFont());
    connect(box, &QLineEdit::textChanged, this, &TimePanel::textsChanged);
    return box;
}

void TimePanel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A disabled button emits no clicked signal, but this path bypasses the button and must
        // check for itself. While storing is off the key is still consumed here and does not go on
        // to the parent window.
        if (btnTime->isEnabled())
            emit storeClicked();
        break;
    case Qt::Key_Escape:
        emit closeClicked();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

// The order must match the members of DateTimeTexts, since a swapped pair of texts would still
// compile.
DateTimeTexts TimePanel::texts() const {
    return {txtYYYY->text(), txtMonth->text(), txtDD->text(), txtHH->text(), txtMM->text(), txtSS->text()};
}

// Each box whose text differs emits textsChanged at once, so a listener that calls texts() midway
// sees a mixture, such as the new year with the old month.
void TimePanel::setTexts(const DateTimeTexts &texts) {
    txtYYYY->setText(texts.year);
    txtMonth->setText(texts.month);
    txtDD->setText(texts.day);
    txtHH->setText(texts.hours);
    txtMM->setText(texts.minutes);
    txtSS->setText(texts.seconds);
}
