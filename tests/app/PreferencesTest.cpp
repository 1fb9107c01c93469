/*
 * Checks how typed preference values become settings. A table of texts pins what savedPortText
 * makes of the port, a round trip through prefValues and takePrefValues must change no setting,
 * and pictureCheckText must tell a picture that exists from one that does not.
 */
#include "app/Preferences.h"
#include "NamedCase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace {

// The base takes the first string of each case, its name; the typed and the saved text follow.
struct PortCase : NamedCase {
    const char *typed;
    const char *saved;
};

class PortRule : public testing::TestWithParam<PortCase> {};

TEST_P(PortRule, KeepsTheWholeNumberAtTheStartOrTheMascotHostsDefault) {
    EXPECT_EQ(savedPortText(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().saved));
}

// A fraction rounds, so "9821.6" saves as 9822, while letters after the number are dropped. Zero
// and a number too large give 9801, just as empty text does.
INSTANTIATE_TEST_SUITE_P(Texts, PortRule,
                         testing::Values(PortCase{"Digits", "9821", "9821"}, PortCase{"Empty", "", "9801"},
                                         PortCase{"LettersOnly", "ssp", "9801"},
                                         PortCase{"DigitsThenALetter", "9821a", "9821"},
                                         PortCase{"Zero", "0", "9801"},
                                         PortCase{"LeadingZeros", "011000", "11000"},
                                         PortCase{"AFractionAsTheSendUsesIt", "9821.6", "9822"},
                                         PortCase{"BeyondThirtyTwoBits", "99999999999", "9801"}),
                         caseName);

TEST(PrefValues, ConfirmingWithoutChangesKeepsEverySetting) {
    TestWorld world;
    AppSettings &s = world.ctx.settings;
    // Filled by position, so the order of the fields in AppSettings matters here. No file is
    // written for these paths.
    s = {1,
         u"/p/bg1.jpg"_qs,
         u"/p/bg2.jpg"_qs,
         u"/p/a.wav"_qs,
         u"/gone/b.wav"_qs,
         u"/p/c.wav"_qs,
         u"d.wav"_qs,
         false,
         false,
         true,
         true,
         u"9821"_qs,
         u"\\0hi\\e"_qs,
         true};
    const AppSettings before = s;
    takePrefValues(world.ctx, prefValues(s));
    EXPECT_EQ(s, before);
}

TEST(PrefValues, ThePictureCheckLooksAtThePathWithoutSurroundingBlanks) {
    TestWorld world;
    world.writeText(u"bg1.jpg"_qs, u"x"_qs);
    EXPECT_EQ(pictureCheckText(u"  "_qs + world.path(u"bg1.jpg"_qs) + u" "_qs),
              u"指定の画像ファイルは存在します。"_qs);
    EXPECT_EQ(pictureCheckText(world.path(u"bg2.jpg"_qs)), u"指定の画像ファイルは存在しません。"_qs);
}

} // namespace
