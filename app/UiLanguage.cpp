/*
 * Turns an explicit choice or an ordered list of locale names into a translation code.
 */
#include "app/UiLanguage.h"

#include <QLocale>

QString uiLanguage(DisplayLanguage choice, const QStringList &desktopLanguages) {
    if (choice == DisplayLanguage::Japanese)
        return QStringLiteral("ja");
    if (choice == DisplayLanguage::English)
        return QStringLiteral("en");
    for (const QString &name : desktopLanguages) {
        // The territory is dropped: fr_FR, en_GB, ja_JP gives "en", since French is passed over.
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Japanese)
            return QStringLiteral("ja");
        if (language == QLocale::English)
            return QStringLiteral("en");
    }
    return QStringLiteral("ja");
}
