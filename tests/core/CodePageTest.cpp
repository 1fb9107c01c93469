#include "core/CodePage.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

TEST(CodePage, RoundTripAndUnmappable) {
    const QString text = u"遠征①ｱ～abc"_qs;
    EXPECT_EQ(toCodePage(text), QByteArray("\x89\x93\x90\xaa\x87\x40\xb1\x81\x60"
                                           "abc"));
    EXPECT_EQ(fromCodePage(toCodePage(text)), text);
    // Characters the code page lacks become one "?" each, a surrogate pair included.
    EXPECT_EQ(toCodePage(u"a€b😀c"_qs), QByteArray("a?b?c"));
}

struct WindowsFormCase : NamedCase {
    char16_t typed;
    QByteArray written;
};

class CodePageWindowsForms : public testing::TestWithParam<WindowsFormCase> {};

// What Linux input methods type for these characters has no place in the code page; written as
// the Windows look-alike, they read back as that look-alike instead of "?".
TEST_P(CodePageWindowsForms, AreWrittenAsTheWindowsLookAlike) {
    const WindowsFormCase &c = GetParam();
    const QString text = QString(QChar(c.typed));
    EXPECT_EQ(toCodePage(text), c.written);
    EXPECT_TRUE(codePageHolds(text));
    EXPECT_EQ(fromCodePage(toCodePage(text)), withWindowsForms(text));
}

INSTANTIATE_TEST_SUITE_P(JisForms, CodePageWindowsForms,
                         testing::Values(WindowsFormCase{"WaveDash", u'\u301C', "\x81\x60"},
                                         WindowsFormCase{"DoubleVerticalLine", u'\u2016', "\x81\x61"},
                                         WindowsFormCase{"MinusSign", u'\u2212', "\x81\x7c"},
                                         WindowsFormCase{"EmDash", u'\u2014', "\x81\x5c"},
                                         WindowsFormCase{"Cent", u'\u00A2', "\x81\x91"},
                                         WindowsFormCase{"Pound", u'\u00A3', "\x81\x92"},
                                         WindowsFormCase{"Not", u'\u00AC', "\x81\xca"}),
                         caseName);

TEST(CodePage, KeepsAMemoWithAWaveDashAsItReads) {
    const QString typed = u"遠征\u301C帰投"_qs;
    EXPECT_EQ(fromCodePage(toCodePage(typed)), u"遠征～帰投"_qs);
    EXPECT_FALSE(codePageHolds(u"a€b"_qs));
}
