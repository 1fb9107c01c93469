// The labels of every window and dialog: where their texts start, as the layout tables assume,
// and captions level with the controls they name.
#include "WindowsFixture.h"
#include "data/Categories.h"
#include "ui/dialogs/FrmCount.h"
#include "ui/dialogs/FrmRepair.h"
#include "ui/parts/WindowParts.h"
#include "ui/preferences/FrmPref.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSet>

namespace {

class LabelLayout : public WindowsFixture {
  protected:
    LabelLayout() { addBuiltInExpeditions(ctx); }

    QList<QWidget *> everyWindow() {
        return {&top, &mini, &top.frmTime(), &top.frmTime().frmPriset(), &repair, &count, &pref};
    }

    FrmRepair repair{ctx};
    FrmCount count{ctx};
    FrmPref pref{ctx, effects.sound, top, mini};
};

// The labels whose layout places their text otherwise than from the top left.
const QHash<QString, Qt::Alignment> OtherAlignments = [] {
    QHash<QString, Qt::Alignment> alignments{
        {QStringLiteral("frmTop/lblPage"), CentredText},
        {QStringLiteral("frmMini/lblTime(0)"), CentredText},
        {QStringLiteral("frmMini/lblEst(0)"), CentredText},
        {QStringLiteral("frmMini/lblCat(0)"), CentredText},
        {QStringLiteral("frmMini/lblPage"), CentredText},
        {QStringLiteral("frmTime/lblNeeds"), CentredText},
    };
    // The counts are numbers in boxes of their own.
    for (int row = 0; row < FrmCount::Rows; ++row)
        alignments.insert(QStringLiteral("frmCount/lblCount(%1)").arg(row), Qt::AlignCenter);
    return alignments;
}();

TEST_F(LabelLayout, EveryLabelDrawsFromItsTopAndCentresOnlyWhereTheLayoutSaysSo) {
    for (const QWidget *window : everyWindow()) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->window() != window) // a dialog of this window's own
                continue;
            // Captions without a name of their own are known by their text.
            const QString name = window->objectName() + u'/' +
                                 (label->objectName().isEmpty() ? label->text() : label->objectName());
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(label->alignment(), OtherAlignments.value(name, LeftText));
        }
    }
}

// The first and the last pixel row, in the window, that hold ink within r.
std::pair<int, int> inkRows(const QImage &window, QRect r) {
    int first = -1, last = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(window.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The four column titles are 17, 21, 21 and 25 pixels high: centred texts would start at four
// different heights. The same character in each shows where each label starts its text.
TEST_F(LabelLayout, TheFourColumnTitlesStartTheirTextsLevel) {
    QList<QLabel *> titles;
    for (const char *name : {"lblTitle1", "lblTitle2", "lblTitle3", "lblTitle4"}) {
        titles.append(top.findChild<QLabel *>(QString::fromUtf8(name)));
        titles.last()->setText(QStringLiteral("残"));
    }
    const QImage image = top.grab().toImage();
    const int firstInk = inkRows(image, titles.first()->geometry()).first;
    ASSERT_GE(firstInk, 0);
    for (const QLabel *title : std::as_const(titles)) {
        EXPECT_EQ(title->y(), 20);
        EXPECT_EQ(inkRows(image, title->geometry()).first, firstInk) << title->objectName().toStdString();
    }
}

// A caption and the control it names, found in the window by the caption's name or text.
struct Caption {
    const char *caption;
    const char *control;
};

// Writes the same character into the caption and into the control, whatever its kind, and
// compares the middles of the two inks: a caption beside a control is centred on it.
void expectLevel(QWidget &window, std::initializer_list<Caption> captions) {
    QList<std::pair<QLabel *, QWidget *>> pairs;
    for (const Caption &c : captions) {
        const QString key = QString::fromUtf8(c.caption);
        QLabel *caption = window.findChild<QLabel *>(key);
        for (QLabel *label : window.findChildren<QLabel *>())
            if (!caption && label->text() == key)
                caption = label;
        auto *control = window.findChild<QWidget *>(QString::fromUtf8(c.control));
        ASSERT_TRUE(caption && control) << c.caption << " " << c.control;
        pairs.append({caption, control});
    }
    const QString sample = QStringLiteral("残");
    for (const auto &[caption, control] : std::as_const(pairs)) {
        caption->setText(sample);
        control->setEnabled(true); // a greyed text is too light to measure
        control->clearFocus();     // no cursor, no selection
        if (auto *box = qobject_cast<QLineEdit *>(control))
            box->setText(sample);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(sample);
        else if (auto *list = qobject_cast<QComboBox *>(control)) {
            list->clear();
            list->addItem(sample);
        }
    }
    const QImage image = window.grab().toImage();
    for (const auto &[caption, control] : std::as_const(pairs)) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect captionPlace(caption->mapTo(&window, QPoint()), caption->size());
        // Inside the frame, and left of a drop-down list's arrow.
        const int arrow = qobject_cast<QComboBox *>(control) ? 20 : 0;
        const QRect controlPlace =
            QRect(control->mapTo(&window, QPoint()), control->size()).adjusted(3, 3, -3 - arrow, -3);
        const auto [captionTop, captionBottom] = inkRows(image, captionPlace);
        const auto [controlTop, controlBottom] = inkRows(image, controlPlace);
        ASSERT_GE(captionTop, 0);
        ASSERT_GE(controlTop, 0);
        EXPECT_NEAR(captionTop + captionBottom, controlTop + controlBottom, 2);
    }
}

TEST_F(LabelLayout, EveryPreferencesCaptionIsLevelWithItsControl) {
    pref.preparePref();
    pref.show();
    expectLevel(pref, {{"一覧画面", "txtBg1"},
                       {"コンパクト画面", "txtBg2"},
                       {"音声ファイル1", "txtWav1"},
                       {"音声ファイル4", "txtWav4"}});
    pref.findChild<QComboBox *>(QStringLiteral("cboTarget"))->setCurrentIndex(1);
    expectLevel(pref, {{"表示順", "cmdCatUp"}});
    pref.findChild<QComboBox *>(QStringLiteral("cboCatMenu"))->setCurrentIndex(1);
    expectLevel(pref, {{"時間", "txtSubHH"}, {"分", "txtSubMM"}, {"秒", "txtSubSS"}});
    pref.findChild<QComboBox *>(QStringLiteral("cboTarget"))->setCurrentIndex(3);
    expectLevel(pref, {{"ポート番号", "cboPort"}, {"(SSPは9821、伺かは9801が既定値)", "cboPort"}});
}

TEST_F(LabelLayout, TheCalculatorsCaptionsAreLevelWithTheirBoxes) {
    repair.showRepair();
    expectLevel(
        repair,
        {{"Label1", "txtLevel"}, {"Label2", "cboShipType"}, {"Label3", "txtHP"}, {"Label4", "txtMaxHP"}});
}

// The level caption ends a few pixels before its box: its closing bracket, faint ink included,
// stands clear of the box's frame.
TEST_F(LabelLayout, TheLevelCaptionKeepsClearOfItsBox) {
    repair.showRepair();
    const auto *caption = repair.findChild<QLabel *>(QStringLiteral("Label1"));
    const auto *box = repair.findChild<QWidget *>(QStringLiteral("txtLevel"));
    const QImage image = repair.grab().toImage();
    int lastInkColumn = -1;
    for (int x = caption->x(); x < box->x(); ++x)
        for (int y = caption->y(); y <= caption->geometry().bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 192)
                lastInkColumn = x;
    ASSERT_GE(lastInkColumn, 0);
    EXPECT_LE(lastInkColumn, box->x() - 5);
}

} // namespace
