// The labels of both windows: where their texts start, as the layout tables assume.
#include "WindowsFixture.h"

#include <QImage>
#include <QSet>

namespace {

// The labels whose layout centres their text across; every other label is left-aligned.
const QSet<QString> CentredLabels = {
    QStringLiteral("frmTop/lblPage"),    QStringLiteral("frmMini/lblTime(0)"),
    QStringLiteral("frmMini/lblEst(0)"), QStringLiteral("frmMini/lblCat(0)"),
    QStringLiteral("frmMini/lblPage"),
};

TEST_F(WindowsFixture, EveryLabelDrawsFromItsTopAndCentresOnlyWhereTheLayoutSaysSo) {
    for (const QWidget *window : {static_cast<const QWidget *>(&top), static_cast<const QWidget *>(&mini)}) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            const QString name = window->objectName() + u'/' + label->objectName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                      CentredLabels.contains(name) ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    }
}

// The first pixel row, from the label's top, that holds ink of its text.
int inkTop(const QImage &window, const QLabel *label) {
    const QRect r = label->geometry();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(window.pixel(x, y)) < 128)
                return y - r.top();
    return -1;
}

// The four column titles are 17, 21, 21 and 25 pixels high: centred texts would start at four
// different heights. The same character in each shows where each label starts its text.
TEST_F(WindowsFixture, TheFourColumnTitlesStartTheirTextsLevel) {
    QList<QLabel *> titles;
    for (const char *name : {"lblTitle1", "lblTitle2", "lblTitle3", "lblTitle4"}) {
        titles.append(top.findChild<QLabel *>(QString::fromUtf8(name)));
        titles.last()->setText(QStringLiteral("残"));
    }
    const QImage image = top.grab().toImage();
    ASSERT_GE(inkTop(image, titles.first()), 0);
    for (const QLabel *title : std::as_const(titles)) {
        EXPECT_EQ(title->y(), 20);
        EXPECT_EQ(inkTop(image, title), inkTop(image, titles.first())) << title->objectName().toStdString();
    }
}

} // namespace
