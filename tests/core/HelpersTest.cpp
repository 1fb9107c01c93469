/*
 * Runs the text, number and time helpers on tables of inputs and compares exact results, edge
 * cases included. The helpers report bad input in different ways: SplitText, getDate and getDate2
 * return false, getSec and leadingNumber return 0, and roundToInt32 returns no value. Several
 * write their results into variables of the caller, so some tests fill those with wrong values
 * first. The tests share no state and can run in any order.
 */
#include "core/Helpers.h"
#include "core/FatalError.h"

#include <gtest/gtest.h>

TEST(SplitText, FieldsAndLimits) {
    struct Case {
        QString text;
        qsizetype capacity;
        bool ok;
        QStringList fields; // the stored ones
    };
    // A tab ends a field, so a trailing tab adds none: a, tab, b, tab fills two places exactly.
    // With a third field and room for two, the call fails but the first two stay stored. Empty
    // text fails with a count of 0.
    const Case cases[] = {
        {u"a\t\tb"_qs, 21, true, {u"a"_qs, u""_qs, u"b"_qs}},
        {u"\ta"_qs, 21, true, {u""_qs, u"a"_qs}},
        {u"a\t"_qs, 21, true, {u"a"_qs}},
        {u"\t"_qs, 21, true, {u""_qs}},
        {u""_qs, 21, false, {}},
        {u"a\tb\tc"_qs, 2, false, {u"a"_qs, u"b"_qs}},
        {u"a\tb\t"_qs, 2, true, {u"a"_qs, u"b"_qs}},
    };
    for (const Case &c : cases) {
        QStringList fields(c.capacity, u"stale"_qs);
        qint32 count = -1;
        EXPECT_EQ(SplitText(c.text, fields, count, u'\t'), c.ok) << c.text.toStdString();
        ASSERT_EQ(count, c.fields.size()) << c.text.toStdString();
        EXPECT_EQ(fields.mid(0, count), c.fields);
        if (!c.text.isEmpty()) {
            for (qsizetype i = count; i < fields.size(); ++i)
                EXPECT_TRUE(fields[i].isEmpty()) << "entries past the last field are emptied";
        }
    }
}

TEST(ReplaceText, ReplacesAndTrims) {
    const QString sstp = u"\\0\\s0「[NORVANEMSG]」が完了しました。\\u(・∀・)イイ！\\e"_qs;
    EXPECT_EQ(ReplaceText(sstp, u"[NORVANEMSG]"_qs, u"遠征/海上護衛任務"_qs),
              u"\\0\\s0「遠征/海上護衛任務」が完了しました。\\u(・∀・)イイ！\\e"_qs);
    EXPECT_EQ(ReplaceText(u"  x[P]y  "_qs, u"[P]"_qs, u"1"_qs), u"x1y"_qs);
    // The character right after a replacement is copied without a test.
    EXPECT_EQ(ReplaceText(u"[P][P]z[P]"_qs, u"[P]"_qs, u"1"_qs), u"1[P]z1"_qs);
    EXPECT_EQ(ReplaceText(u"[p]"_qs, u"[P]"_qs, u"1"_qs), u"[p]"_qs);
}

// Only spaces are trimmed: tabs, line breaks and ideographic spaces belong to the text.
TEST(TrimSpaces, TakesSpacesOffBothEndsAndNothingElse) {
    const std::pair<QString, QString> cases[] = {
        {u"  a b  "_qs, u"a b"_qs},
        {u"   "_qs, u""_qs},
        {u""_qs, u""_qs},
        {u"\ta\t"_qs, u"\ta\t"_qs},
        {u"\u3000a\u3000"_qs, u"\u3000a\u3000"_qs},
        {u" \r\na\r\n "_qs, u"\r\na\r\n"_qs},
    };
    for (const auto &[text, trimmed] : cases)
        EXPECT_EQ(trimSpaces(text), trimmed) << text.toStdString();
}

TEST(ReplaceText, TrimsSpacesButKeepsOtherBlanksAtTheEnds) {
    EXPECT_EQ(ReplaceText(u" \u3000x[P]\t "_qs, u"[P]"_qs, u"1"_qs), u"\u3000x1\t"_qs);
}

TEST(TimeArithmetic, GetSecAndBack) {
    // An empty part counts as 0: 3600 + 0 + 5. A part that is not a number makes the whole result
    // 0, as in the next line.
    EXPECT_EQ(getSec(u"1"_qs, u""_qs, u"5"_qs), 3605);
    EXPECT_EQ(getSec(u"1"_qs, u"x"_qs, u"5"_qs), 0);
    EXPECT_EQ(getSec(u" 2 "_qs, u"-30"_qs, u"0.5"_qs), 5400); // 0.5 rounds to the even 0
    EXPECT_EQ(getSec(u"1"_qs, u"0"_qs, u"1.5"_qs), 3602);
    // 600000 hours are 2160000000 seconds, above the limit of 2147483647.
    EXPECT_EQ(getSec(u"600000"_qs, u"0"_qs, u"0"_qs), 0) << "beyond 32 bits gives 0";

    // Hours do not wrap at 24, and for a negative total every part carries the sign: -3725 is
    // -(3600 + 2 * 60 + 5).
    const std::pair<qint32, std::array<qint32, 3>> parts[] = {
        {3725, {1, 2, 5}}, {360000, {100, 0, 0}}, {-3725, {-1, -2, -5}}, {0, {0, 0, 0}}};
    for (const auto &[total, expected] : parts) {
        qint32 h = 7, m = 7, s = 7; // what getTimeFromSec must overwrite
        getTimeFromSec(total, h, m, s);
        EXPECT_EQ((std::array{h, m, s}), expected) << total;
    }
}

TEST(TimeArithmetic, GetDateNextOccurrence) {
    const LocalDateTime ten = LocalDateTime::fromParts(2014, 7, 2, 10, 0, 0);
    LocalDateTime r;
    ASSERT_TRUE(getDate(ten, u"15"_qs, u"00"_qs, u"00"_qs, r));
    EXPECT_EQ(r, LocalDateTime::fromParts(2014, 7, 2, 15, 0, 0));
    ASSERT_TRUE(getDate(ten, u"03"_qs, u"00"_qs, u"00"_qs, r));
    EXPECT_EQ(r, LocalDateTime::fromParts(2014, 7, 3, 3, 0, 0));
    // A time equal to the start counts as today; only an earlier one, like 03:00 after 10:00,
    // moves to the next day.
    const LocalDateTime fifteen = LocalDateTime::fromParts(2014, 7, 2, 15, 0, 0);
    ASSERT_TRUE(getDate(fifteen, u"15"_qs, u"00"_qs, u"00"_qs, r));
    EXPECT_EQ(r, fifteen);
    EXPECT_FALSE(getDate(ten, u"24"_qs, u"0"_qs, u"0"_qs, r));
    EXPECT_FALSE(getDate(ten, u"a"_qs, u"0"_qs, u"0"_qs, r));
}

TEST(TimeArithmetic, GetDate2Calendar) {
    LocalDateTime r;
    EXPECT_FALSE(getDate2(u"1979"_qs, u"1"_qs, u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs, r));
    EXPECT_FALSE(getDate2(u"2014"_qs, u"13"_qs, u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs, r));
    EXPECT_FALSE(getDate2(u"2014"_qs, u"1"_qs, u"x"_qs, u"0"_qs, u"0"_qs, u"0"_qs, r));
    // A day past the end of the month runs on: February 2014 has 28 days, so the 31st is 3 March.
    // A month of 13 is refused instead.
    ASSERT_TRUE(getDate2(u"2014"_qs, u"2"_qs, u"31"_qs, u"0"_qs, u"0"_qs, u"0"_qs, r));
    EXPECT_EQ(r.toString(), u"2014/03/03 00:00:00"_qs);
    ASSERT_TRUE(getDate2(u"2016"_qs, u"2"_qs, u"29"_qs, u"23"_qs, u"59"_qs, u"59"_qs, r));
    EXPECT_EQ(r.toString(), u"2016/02/29 23:59:59"_qs);
}

TEST(TextBoxPlusMinus2, StepsAndNormalises) {
    struct Case {
        QString h, m, s, unit;
        qint32 step;
        QString wantH, wantM, wantS;
    };
    // The result is carried over between boxes: 0:59:50 plus 10 seconds is 1:0:0, and 90 minutes
    // plus 1 is 1:31. It stops at 0 instead of going negative. Blank or unreadable boxes other
    // than the stepped one stay as typed, and the unknown unit Q changes nothing.
    const Case cases[] = {
        {u"0"_qs, u"59"_qs, u"50"_qs, u"S"_qs, 10, u"1"_qs, u"0"_qs, u"0"_qs},
        {u""_qs, u""_qs, u""_qs, u"M"_qs, -1, u""_qs, u"0"_qs, u""_qs},
        {u""_qs, u""_qs, u""_qs, u"H"_qs, 1, u"1"_qs, u""_qs, u""_qs},
        {u"1"_qs, u"0"_qs, u"0"_qs, u"H"_qs, -2, u"0"_qs, u"0"_qs, u"0"_qs},
        {u"0"_qs, u"90"_qs, u"0"_qs, u"M"_qs, 1, u"1"_qs, u"31"_qs, u"0"_qs},
        {u"x"_qs, u"5abc"_qs, u""_qs, u"M"_qs, 2, u"x"_qs, u"7"_qs, u""_qs},
        {u"0"_qs, u"1"_qs, u"0"_qs, u"Q"_qs, 5, u"0"_qs, u"1"_qs, u"0"_qs},
    };
    for (const Case &c : cases) {
        QString h = c.h, m = c.m, s = c.s;
        TextBoxPlusMinus2(h, m, s, c.unit, c.step);
        EXPECT_EQ((QStringList{h, m, s}), (QStringList{c.wantH, c.wantM, c.wantS}))
            << (c.h + u'|' + c.m + u'|' + c.s + u' ' + c.unit).toStdString();
    }
}

TEST(CutDecimal, KeepsNameAfterNumbering) {
    EXPECT_EQ(CutDecimal(u"12.50"_qs), u"50"_qs);
    EXPECT_EQ(CutDecimal(u"12.5"_qs), u"12.5"_qs);
    EXPECT_EQ(CutDecimal(u"01.練習航海"_qs), u"練習航海"_qs);
    EXPECT_EQ(CutDecimal(u"練習航海"_qs), u"練習航海"_qs);
}

TEST(Numbers, TheNumberAtTheStartOfATextFollowsAnySpaces) {
    // Only plain spaces are skipped, a sign must touch its digits, and reading stops at the first
    // character that does not fit. A result of 0 can mean the number 0 or no number at all.
    const std::pair<QString, double> cases[] = {
        {u"12abc"_qs, 12},   {u"-3.5x"_qs, -3.5},    {u"ERROR"_qs, 0},    {u""_qs, 0},
        {u" 9801"_qs, 9801}, {u"   -2.5 "_qs, -2.5}, {u"   "_qs, 0},      {u"- 5"_qs, 0},
        {u"\t9801"_qs, 0},   {u"\u30009801"_qs, 0},  {u"\r\n9801"_qs, 0}, {u"9 801"_qs, 9},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(leadingNumber(text), number) << text.toStdString();
}

TEST(Numbers, Rounding) {
    // Halves go to the even neighbour. One above the largest 32-bit value gives no value instead
    // of wrapping.
    EXPECT_EQ(roundToInt32(2.5), 2);
    EXPECT_EQ(roundToInt32(3.5), 4);
    EXPECT_EQ(roundToInt32(-2.5), -2);
    EXPECT_EQ(roundToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(roundToInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(formatDuration(3725), u"01時間 02分 05秒"_qs);
    EXPECT_EQ(formatDuration(360000), u"100時間 00分 00秒"_qs);
}

TEST(FatalErrorText, NamesProcedureNumberAndDescription) {
    // The generic parameter keeps the type of the error, since the number and text depend on it: a
    // runtime_error supplies its own text, while 42 is no std::exception and gets the general one.
    const auto text = [](auto error) {
        return fatalErrorText(u"Done_Event"_qs, std::make_exception_ptr(error));
    };
    EXPECT_EQ(text(std::runtime_error("port out of range")), u"Done_Event\r\n5:port out of range"_qs);
    EXPECT_EQ(text(std::bad_alloc()), u"Done_Event\r\n7:Out of memory"_qs);
    EXPECT_EQ(text(42), u"Done_Event\r\n51:Internal error"_qs);
}
