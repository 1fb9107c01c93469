// The reading and writing rules every data file shares, shown on norvane.dat.
#include "TestWorld.h"
#include "data/TimeTable.h"

#include <gtest/gtest.h>

namespace {

// The result and the memos are kept apart because a failed load still leaves the rows read before
// the bad line, and the cases check both.
struct Loaded {
    bool ok;
    QStringList memos;
};

Loaded load(const QByteArray &bytes) {
    TestWorld world;
    world.writeBytes(u"norvane.dat"_qs, bytes);
    const bool ok = inputData(world.ctx);
    QStringList memos;
    for (const TimeTableEntry &e : world.ctx.TimeTable)
        memos.append(e.memo);
    return {ok, memos};
}

// Builds five columns: entry number 0, due time, category 1, an empty subcategory and the memo.
// With the default date, 2 + 19 + 4 = 25 bytes come before the memo. No line end is added, so each
// case chooses its own.
QByteArray line(const QByteArray &memo, const char *due = "2014/07/02 10:00:00") {
    return QByteArray("0\t") + due + "\t1\t\t" + memo;
}

// line() gives five columns, so 17 more make 22 and 16 more make 21, the two sides of the limit
// past which a line is skipped.
const QByteArray cols22 = line("wide") + QByteArray("\tx").repeated(17); // 22 columns
const QByteArray cols21 = line("ok21") + QByteArray("\tx").repeated(16);

} // namespace

TEST(DataFileRead, LineRules) {
    struct Case {
        const char *what;
        QByteArray bytes;
        bool ok;
        QStringList memos;
    };
    // In the long-memo case 25 + 65510 = 65535 bytes come before the CR, which makes it byte
    // 65536, the last of the first 64 KiB. In the mixed case "\r\r\n" is a CR ending d and then an
    // empty line, which is skipped. An empty line and one of blanks differ: the latter counts as a
    // record without a valid date and fails the load. 4294967296 is 2 to the 32nd, too large for
    // the entry number.
    const Case cases[] = {
        {"CR LF", line("a") + "\r\n" + line("b") + "\r\n", true, {u"a"_qs, u"b"_qs}},
        {"LF alone", line("a") + "\n" + line("b") + "\n", true, {u"a"_qs, u"b"_qs}},
        {"CR alone", line("a") + "\r" + line("b") + "\r", true, {u"a"_qs, u"b"_qs}},
        {"CR LF, CR and LF mixed",
         line("a") + "\r\n" + line("b") + "\r" + line("c") + "\n" + line("d") + "\r\r\n" + line("e"),
         true,
         {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}},
        {"CR alone as the last byte of a piece read", // line() is 25 bytes and its memo
         line(QByteArray(65510, 'x')) + "\r" + line("b") + "\r\n",
         true,
         {QString(65510, u'x'), u"b"_qs}},
        {"CR inside a memo ends its line, and the rest is no record",
         line("a\rb") + "\r\n",
         false,
         {u"a"_qs}},
        {"last line without LF is read", line("a") + "\r\n" + line("b"), true, {u"a"_qs, u"b"_qs}},
        {"last line without LF ending in CR", line("a") + "\r", true, {u"a"_qs}},
        {"last line of blanks without LF fails the load", line("a") + "\r\n   ", false, {u"a"_qs}},
        {"blank line skipped", line("a") + "\r\n\r\n" + line("b") + "\r\n", true, {u"a"_qs, u"b"_qs}},
        {"22 columns skipped", cols22 + "\r\n" + line("b") + "\r\n", true, {u"b"_qs}},
        {"21 columns read", cols21 + "\r\n", true, {u"ok21"_qs}},
        {"TAB at line end opens no column", cols21 + "\t\r\n", true, {u"ok21"_qs}},
        {"blanks-only line fails the load", line("a") + "\r\n   \r\n", false, {u"a"_qs}},
        {"empty date fails", line("a", "") + "\r\n", false, {}},
        {"bad date fails", line("a", "2014/02/30 10:00:00") + "\r\n", false, {}},
        {"number beyond 32 bits fails", "4294967296\t2014/07/02 10:00:00\t1\r\n", false, {}},
        {"empty file", "", true, {}},
    };
    for (const Case &c : cases) {
        const Loaded got = load(c.bytes);
        EXPECT_EQ(got.ok, c.ok) << c.what;
        EXPECT_EQ(got.memos, c.memos) << c.what;
    }
}

// A file whose bytes the next write would not give back still loads, and is kept beside itself
// once, before the first write over it.
TEST(DataFileRead, OriginalBytesSurviveTheFirstWrite) {
    struct Case {
        const char *what;
        QByteArray bytes;
        QStringList memos;
        const char *keptAs; // nullptr: nothing to keep
    };
    // A record has ten columns and line() fills five, so "\t\t\t\t0\t0" completes it and a further
    // TAB opens the eleventh, where text would be lost on writing but blanks would not. A number
    // counts as lost only if its value changes: 900.0 is still 900, while 2.5 is not. A lead byte
    // before a TAB becomes U+001A and leaves the TAB as a separator, so "spare" stays out of the
    // memo.
    const Case cases[] = {
        {"clean file", line("ok") + "\r\n", {u"ok"_qs}, nullptr},
        {"user-defined character", line("\xF0\x40") + "\r\n", {u"\uE000"_qs}, nullptr},
        {"byte that is no character", line("a\x80z") + "\r\n", {u"a\u001Az"_qs}, "undecodable"},
        {"double-byte code of no character", line("a\x85\x40z") + "\r\n", {u"a\uFFFDz"_qs}, "undecodable"},
        {"lead byte before a TAB", line("a\x81") + "\tspare\r\n", {u"a\u001A"_qs}, "undecodable"},
        {"lead byte cut off by the file's end",
         line("a") + "\r\n" + line("z\x82"),
         {u"a"_qs, u"z\u001A"_qs},
         "undecodable"},
        {"line of too many columns skipped", cols22 + "\r\n" + line("b") + "\r\n", {u"b"_qs}, "unreadable"},
        {"both: the skipped line names the copy",
         cols22 + "\r\n" + line("\x80") + "\r\n",
         {u"\u001A"_qs},
         "unreadable"},
        {"lines ended by CR alone and LF", line("a") + "\r" + line("b") + "\n", {u"a"_qs, u"b"_qs}, nullptr},
        {"blank columns past the record", line("a") + "\t\t\t\t0\t0\t \t\r\n", {u"a"_qs}, nullptr},
        {"number written otherwise but the same", line("a") + "\t\t\t\t+0\t900.0\r\n", {u"a"_qs}, nullptr},
        {"column past the record", line("a") + "\t\t\t\t0\t0\tmore\r\n", {u"a"_qs}, "unreadable"},
        {"number with a fraction", line("a") + "\t\t\t\t0\t2.5\r\n", {u"a"_qs}, "unreadable"},
        {"number followed by text", line("a") + "\t\t\t\t0\t90s\r\n", {u"a"_qs}, "unreadable"},
    };
    for (const Case &c : cases) {
        TestWorld world;
        // The copy's name carries the time of the clock, so a fixed time makes it predictable, as
        // in norvane.dat.undecodable-20140702-090000.
        world.clock.set(at(2014, 7, 2, 9, 0));
        world.writeBytes(u"norvane.dat"_qs, c.bytes);
        ASSERT_TRUE(inputData(world.ctx)) << c.what;
        QStringList memos;
        for (const TimeTableEntry &e : world.ctx.TimeTable)
            memos.append(e.memo);
        EXPECT_EQ(memos, c.memos) << c.what;

        ASSERT_TRUE(outputData(world.ctx)) << c.what;
        // Compared with the exact file list below, this shows that a copy is made for the first
        // write only.
        ASSERT_TRUE(outputData(world.ctx)) << c.what << ": the second write keeps no second copy";
        QStringList expected{u"norvane.dat"_qs};
        const QString copy = u"norvane.dat."_qs + QString::fromLatin1(c.keptAs) + u"-20140702-090000"_qs;
        if (c.keptAs)
            expected.append(copy);
        EXPECT_EQ(world.files(), expected) << c.what;
        if (c.keptAs) {
            // The copy must hold the bytes as they were before loading, not a re-encoding of the
            // decoded text.
            EXPECT_EQ(world.readBytes(copy), c.bytes) << c.what;
        }
    }
}

TEST(DataFileRead, ColumnConversions) {
    TestWorld world;
    // Blanks around a column are dropped, while those inside the memo stay. Halves go to the even
    // neighbour, so 2.5 gives category 2 and 3.5 gives 4. Both rows stop short of ten columns, and
    // the numbers left out read as 0.
    world.writeText(u"norvane.dat"_qs, u" 7 \t 2014/7/2 9:05:00 \t2.5\t exp001 \t 遠征 メモ \r\n"
                                       u"x\t2014/07/02 10:00:00\t3.5\r\n"_qs);
    ASSERT_TRUE(inputData(world.ctx));
    ASSERT_EQ(world.ctx.TimeTable.size(), 2);
    const TimeTableEntry &a = world.ctx.TimeTable.at(0);
    EXPECT_EQ(a.entryNo, 7);
    EXPECT_EQ(a.dueAt.toString(), u"2014/07/02 09:05:00"_qs);
    EXPECT_EQ(a.category, 2);
    EXPECT_EQ(a.subCategory, u"exp001"_qs);
    EXPECT_EQ(a.memo, u"遠征 メモ"_qs);
    EXPECT_EQ(a.spareNum, 0);
    EXPECT_EQ(a.durationSec, 0);
    EXPECT_EQ(world.ctx.TimeTable.at(1).entryNo, 0) << "a column that is no number reads as 0";
    EXPECT_EQ(world.ctx.TimeTable.at(1).category, 4);
}

TEST(DataFileWrite, ExactBytesAndRoundTrip) {
    TestWorld world;
    world.clock.set(at(2014, 7, 2, 9, 0));
    // The memo's TAB, CR and LF would break the row apart, so each is written as one blank, which
    // is why two blanks stand before the last word. The euro sign has no place in the code page
    // and becomes "?".
    world.ctx.TimeTable.append({-5, at(2014, 7, 2, 9, 5), 2, u"exp001"_qs, u"遠征\tタブ\r\n改行"_qs, u"s1"_qs,
                                QString(), u"€"_qs, -1, 900, true});
    ASSERT_TRUE(outputData(world.ctx));
    const QByteArray expected = QByteArray("-5\t2014/07/02 09:05:00\t2\texp001\t") +
                                toCodePage(u"遠征 タブ  改行"_qs) + "\ts1\t\t?\t-1\t900\r\n";
    EXPECT_EQ(world.readBytes(u"norvane.dat"_qs), expected);

    // The table is emptied so that the entry checked below can only come from the file. Its
    // pending flag has no column there; loading works it out from the due time, 09:05 against a
    // clock at 09:00.
    world.ctx.TimeTable.clear();
    ASSERT_TRUE(inputData(world.ctx));
    ASSERT_EQ(world.ctx.TimeTable.size(), 1);
    EXPECT_EQ(world.ctx.TimeTable.at(0).memo, u"遠征 タブ  改行"_qs);
    EXPECT_EQ(world.ctx.TimeTable.at(0).durationSec, 900);
    EXPECT_TRUE(world.ctx.TimeTable.at(0).pending);
}

TEST(DataFileWrite, FailureLeavesThePreviousFileWhole) {
    TestWorld world;
    world.writeBytes(u"norvane.dat"_qs, "old\r\n");
    // The test never creates this folder, so the write has nowhere to go and must report failure.
    world.ctx.dataFolder = world.path(u"gone"_qs);
    EXPECT_FALSE(outputData(world.ctx));
    world.ctx.dataFolder = world.folder.path();
    EXPECT_EQ(world.readBytes(u"norvane.dat"_qs), QByteArray("old\r\n"));
    EXPECT_EQ(world.files(), QStringList{u"norvane.dat"_qs}) << "no temporary file left behind";
}

// Files are read in pieces: characters and lines that straddle a piece's end must come out whole.
TEST(DataFileRead, LargeFileWithDoubleByteTextLoadsUnchanged) {
    for (const char *lineEnd : {"\r\n", "\r", "\n"}) {
        QStringList memos;
        QByteArray bytes;
        for (int i = 0; i < 6000; ++i) {
            // Memo lengths vary so that piece ends fall at different places within characters and
            // lines. The first letter takes two bytes and the last one: for i = 18 there are 2
            // wide letters, "18" and 3 narrow ones, 4 + 2 + 3 = 9 bytes.
            memos.append(QString(i % 17 + 1, u'遠') + QString::number(i) + QString(i % 5, u'ｱ'));
            bytes += "0\t2014/07/02 10:00:00\t2\t\t" + toCodePage(memos.last()) + lineEnd;
        }
        // Guards the test itself: with less than this the text would cross too few 64 KiB
        // boundaries to prove much.
        ASSERT_GT(bytes.size(), 3 * 64 * 1024);
        const Loaded got = load(bytes);
        EXPECT_TRUE(got.ok) << QByteArray(lineEnd).toHex().constData();
        EXPECT_EQ(got.memos, memos) << QByteArray(lineEnd).toHex().constData();
    }
}

// Two entries ended by CR alone once came back as one: the first with the second's number as its
// duration, the second gone.
TEST(DataFileRead, EntriesEndedByCrAloneAreWrittenBackWhole) {
    TestWorld world;
    world.clock.set(at(2026, 12, 18, 9, 0));
    world.writeBytes(u"norvane.dat"_qs, "1\t2027/01/01 10:00:00\t3\t\tA\t\t\t\t0\t0\r"
                                        "2\t2027/01/02 10:00:00\t3\t\tB\t\t\t\t0\t0\r");
    ASSERT_TRUE(inputData(world.ctx));
    ASSERT_TRUE(outputData(world.ctx));
    EXPECT_EQ(world.readBytes(u"norvane.dat"_qs),
              QByteArray("1\t2027/01/01 10:00:00\t3\t\tA\t\t\t\t0\t0\r\n"
                         "2\t2027/01/02 10:00:00\t3\t\tB\t\t\t\t0\t0\r\n"));
    EXPECT_EQ(world.files(), QStringList{u"norvane.dat"_qs}) << "nothing was lost, so nothing is kept";
}
