/*
 * Checks from one table of cases that uiLanguage turns the user's choice and the desktop's
 * language list into "ja" or "en".
 */
#include "app/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    DisplayLanguage choice;
    QStringList desktop;
    const char *expected;
};

// The desktop's list is in the user's order of preference; the program speaks Japanese and English.
TEST(UiLanguage, TheFirstDesktopLanguageWithATranslationDecidesUnlessTheUserChose) {
    // The region does not matter: en-GB counts as English. German is passed over for the English
    // after it, while a list with neither language, "C" or an empty list ends in Japanese. A fixed
    // choice wins over any desktop list.
    const LanguageCase cases[] = {
        {DisplayLanguage::Automatic, {u"en-US"_qs}, "en"},
        {DisplayLanguage::Automatic, {u"en-GB"_qs, u"ja-JP"_qs}, "en"},
        {DisplayLanguage::Automatic, {u"ja-JP"_qs, u"en-US"_qs}, "ja"},
        {DisplayLanguage::Automatic, {u"de-DE"_qs, u"en-US"_qs}, "en"},
        {DisplayLanguage::Automatic, {u"de-DE"_qs, u"fr-FR"_qs}, "ja"},
        {DisplayLanguage::Automatic, {u"C"_qs}, "ja"},
        {DisplayLanguage::Automatic, {}, "ja"},
        {DisplayLanguage::Japanese, {u"en-US"_qs}, "ja"},
        {DisplayLanguage::English, {u"ja-JP"_qs}, "en"},
        {DisplayLanguage::English, {u"C"_qs}, "en"},
    };
    for (const LanguageCase &c : cases)
        EXPECT_EQ(uiLanguage(c.choice, c.desktop), QString::fromLatin1(c.expected))
            << int(c.choice) << " " << c.desktop.join(u',').toStdString();
}

} // namespace
