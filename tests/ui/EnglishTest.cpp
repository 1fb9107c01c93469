// The program in English: every window, dialog and preferences page built under the English
// translation shows no Japanese text of its own, and its English texts fit the fixed layout.
#include "WindowsFixture.h"
#include "ui/desktop/Translations.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/dialogs/FrmCount.h"
#include "ui/dialogs/FrmPriset.h"
#include "ui/dialogs/FrmRepair.h"
#include "ui/dialogs/FrmTime.h"
#include "ui/preferences/FrmPref.h"

#include <QMenu>
#include <QRegularExpression>
#include <QStyle>

namespace {

// Installed before the windows are built, as start-up does, and removed after they are gone.
struct InEnglish {
    InEnglish() : translations(installTranslations(u"en"_qs)) {}
    Translations translations;
};

bool holdsJapanese(const QString &text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

QString shown(const QString &text) {
    return QString(text).remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

class English : public InEnglish, public WindowsFixture {
  protected:
    // Each dialog as it opens, the preferences with every page.
    English() {
        time.prepare();
        pref.preparePref();
    }

    // Every text a window shows of its own: captions, list choices, menus, tool tips and the
    // names a screen reader reads. Text boxes hold the user's data and are left out, as are the
    // category names, which the user may rename.
    QStringList ownTexts(const QWidget &window) const {
        QStringList texts{window.windowTitle()};
        QList<QWidget *> widgets = window.findChildren<QWidget *>();
        widgets.prepend(const_cast<QWidget *>(&window));
        for (const QWidget *widget : widgets) {
            texts << widget->toolTip() << widget->accessibleName();
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                texts << label->text();
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                texts << button->text();
            if (const auto *box = qobject_cast<const QComboBox *>(widget); box && !box->isEditable())
                for (int i = 0; i < box->count(); ++i)
                    texts << box->itemText(i);
            if (const auto *menu = qobject_cast<const QMenu *>(widget))
                texts << menuTexts(*menu);
        }
        return texts;
    }
    static QStringList menuTexts(const QMenu &menu) {
        QStringList texts{menu.title()};
        for (const QAction *action : menu.actions())
            texts << action->text() << action->toolTip();
        return texts;
    }
    QStringList japaneseOf(const QStringList &texts) const {
        QStringList found;
        for (const QString &text : texts)
            if (holdsJapanese(withoutCategoryNames(text)))
                found << text;
        return found;
    }
    FrmTime time{ctx, &top};
    FrmPriset preset{ctx, &top};
    FrmRepair repair{ctx};
    FrmCount count{ctx};
    FrmPref pref{ctx, effects.sound, top, mini};

    // The names are the user's data, also where a text quotes one.
    QString withoutCategoryNames(QString text) const {
        for (const CategoryRecord &c : ctx.Categories)
            text.remove(c.name);
        for (const SubCategoryRecord &c : ctx.SubCategories)
            text.remove(c.name);
        return text;
    }
};

TEST_F(English, NoWindowDialogOrPageShowsJapaneseOfItsOwn) {
    TrayIcon tray(u"Norvane"_qs);
    const std::pair<const char *, QStringList> windows[] = {
        {"main window", ownTexts(top)},
        {"compact window", ownTexts(mini)},
        {"time entry dialog", ownTexts(time)},
        {"preset dialog", ownTexts(preset)},
        {"repair calculator", ownTexts(repair)},
        {"tally counter", ownTexts(count)},
        {"preferences, every page", ownTexts(pref)},
        {"tray menu", menuTexts(tray.menu())},
    };
    for (const auto &[window, texts] : windows)
        EXPECT_EQ(japaneseOf(texts), QStringList()) << window;
}

// A caption wider than its place is cut off: the English texts are held to the room the
// Japanese ones were laid out in.
TEST_F(English, EveryCaptionFitsItsPlace) {
    for (const QWidget *window :
         std::initializer_list<const QWidget *>{&top, &mini, &time, &preset, &repair, &count, &pref})
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            const QFontMetrics metrics(widget->font());
            int needed = 0;
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->wordWrap()) {
                text = label->text();
                for (const QString &line : text.split(u'\n'))
                    needed = std::max(needed, metrics.horizontalAdvance(line));
            } else if (const auto *box = qobject_cast<const QCheckBox *>(widget);
                       box && !box->text().isEmpty()) {
                text = shown(box->text());
                needed = metrics.horizontalAdvance(text) +
                         box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                         box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
                text = shown(button->text());
                needed = metrics.horizontalAdvance(text) + 4;
            } else if (const auto *combo = qobject_cast<const QComboBox *>(widget);
                       combo && !combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    if (withoutCategoryNames(combo->itemText(i)) == combo->itemText(i) &&
                        metrics.horizontalAdvance(combo->itemText(i)) + 20 > needed) {
                        text = combo->itemText(i);
                        needed = metrics.horizontalAdvance(text) + 20;
                    }
            }
            EXPECT_LE(needed, widget->width())
                << widget->objectName().toStdString() << " in " << window->objectName().toStdString() << ": "
                << text.toStdString();
        }
}

} // namespace
