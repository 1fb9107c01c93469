#include "core/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, RoundTripAndUnmappable) {
    const QString text = u"遠征①ｱ～abc"_qs;
    EXPECT_EQ(toCodePage(text), QByteArray("\x89\x93\x90\xaa\x87\x40\xb1\x81\x60"
                                           "abc"));
    EXPECT_EQ(fromCodePage(toCodePage(text)), text);
    // Characters the code page lacks become one "?" each, a surrogate pair included.
    EXPECT_EQ(toCodePage(u"a€b😀c"_qs), QByteArray("a?b?c"));
}
