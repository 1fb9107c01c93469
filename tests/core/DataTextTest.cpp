/*
 * Tests savableText: tab, carriage return and line feed each become one blank, so CRLF leaves two.
 */
#include "core/DataText.h"

#include <gtest/gtest.h>

TEST(DataText, TurnsRecordBreaksIntoBlanksAndJisFormsIntoWindowsForms) {
    EXPECT_EQ(savableText(u"a\tb\r\nc\u301C"_qs), u"a b  c～"_qs);
    EXPECT_EQ(savableText(u"€ stays for the code page check"_qs), u"€ stays for the code page check"_qs);
}
