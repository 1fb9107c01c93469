/*
 * Drives the start-up load and the shutdown save of the data files in a TestWorld's folder, then
 * compares the context's tables and the files left on disk. A test puts files in place, calls
 * loadDataFiles to fill the context, and may then save through the local helper. A second
 * TestWorld pointed at the first one's folder plays the next start of the program. The load must
 * come before the save, because it records in the context which files could not be read and have
 * to be kept before they are overwritten.
 */
#include "app/StartupData.h"
#include "TestWorld.h"
#include "data/TimeTable.h"
#include "support/ApplicationObject.h"

#include <gtest/gtest.h>

namespace {

// Failures reported the way a user who closed the program sees them: in message boxes.
bool saveDataFiles(TestWorld &world) {
    // Not a recursion: the helper's name hides the two-argument function from plain lookup, and
    // the compiler finds it through the types of its arguments.
    return saveDataFiles(world.ctx, [&](const QString &text) { world.prompts.message(text, DefaultTitle); });
}

} // namespace

TEST(StartupData, FirstStartWithoutFilesThenEveryFileWritten) {
    TestWorld world;
    loadDataFiles(world.ctx);
    const AppContext &c = world.ctx;
    EXPECT_EQ(c.Categories,
              (QList<CategoryRecord>{{1, u"入渠"_qs, 0}, {2, u"遠征"_qs, 1}, {3, u"建造"_qs, 2}}));
    // Asserted rather than expected, because the indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(c.SubCategories.size(), 31);
    // The doubled backslash leaves a backslash and an n in the text instead of a line break, so
    // the record still fits on one line of its file.
    EXPECT_EQ(c.SubCategories[0], (SubCategoryRecord{2, u"exp001"_qs, u"練習航海"_qs, 900, 0,
                                                     u"最小編成：2隻\\n旗艦Lv1以上\\n報酬：EX10/弾30"_qs}));
    EXPECT_EQ(c.SubCategories[20].code, u"exp021"_qs);
    EXPECT_EQ(c.SubCategories[20].durationSec, 8400);
    // The number in a code is not the index plus one throughout: index 20 holds exp021, but index
    // 23 holds exp026. Durations are in seconds, so 288000 is 80 hours.
    EXPECT_EQ(c.SubCategories[23].code, u"exp026"_qs);
    EXPECT_EQ(c.SubCategories[23].durationSec, 288000);
    EXPECT_EQ(c.SubCategories[30].position, 30);
    EXPECT_EQ(c.ServerEvents.size(), 3);
    // Names may repeat in this list, so a name alone does not identify an entry.
    EXPECT_EQ(c.ServerEvents[0].name, c.ServerEvents[2].name);
    EXPECT_EQ(c.CounterNotes.size(), 8);
    // Without a file there are still six counters, each default-made, not an empty list.
    EXPECT_EQ(c.Counters, QList<CounterRecord>(6));
    EXPECT_TRUE(c.TimeTable.isEmpty());
    EXPECT_TRUE(c.LogTable.records.isEmpty());
    EXPECT_TRUE(c.Presets.isEmpty());

    ASSERT_TRUE(saveDataFiles(world));
    EXPECT_EQ(world.files(), (QStringList{u"category2.dat"_qs, u"newpriset.dat"_qs, u"norvane.dat"_qs,
                                          u"nvkazu.dat"_qs, u"nvlog.dat"_qs, u"subcat2.dat"_qs}));
    EXPECT_EQ(world.readText(u"category2.dat"_qs), u"1\t入渠\t0\r\n2\t遠征\t1\r\n3\t建造\t2\r\n"_qs);
    // An empty note still gets its tab, so an unused counter takes a full line.
    EXPECT_EQ(world.readBytes(u"nvkazu.dat"_qs), QByteArray("0\t0\t\r\n").repeated(6));

    // The second start reads back exactly what the first wrote.
    TestWorld second;
    // Must be set before the load, or the second start would look in its own folder.
    second.ctx.dataFolder = world.ctx.dataFolder;
    loadDataFiles(second.ctx);
    EXPECT_EQ(second.ctx.SubCategories, c.SubCategories);
    EXPECT_EQ(second.ctx.Categories, c.Categories);
    EXPECT_TRUE(second.ctx.filesToKeep.isEmpty());
}

TEST(StartupData, EmptyAndPartlyFailingReferenceFiles) {
    TestWorld world;
    world.writeBytes(u"category2.dat"_qs, {});
    // The second duration is beyond the 32-bit limit of 2147483647, which makes that line fail
    // after "mine" has been read. The result is 1 + 31 built-in records = 32.
    world.writeText(u"subcat2.dat"_qs, u"5\tmine\t自作\t60\t0\t\r\n5\tbad\t壊れ\t99999999999\t1\t\r\n"_qs);
    loadDataFiles(world.ctx);
    EXPECT_TRUE(world.ctx.Categories.isEmpty()) << "an empty file is a valid empty list";
    ASSERT_EQ(world.ctx.SubCategories.size(), 32)
        << "the line read before the failure, then the built-in list";
    EXPECT_EQ(world.ctx.SubCategories[0].code, u"mine"_qs);
    EXPECT_EQ(world.ctx.SubCategories[1].code, u"exp001"_qs);
}

TEST(StartupData, LegacyPresetsConvertOnceAndStayUntouched) {
    TestWorld world;
    const QString legacy =
        u"600\t2\texp001\t練習\r\n0\t1\t\t\r\n1200\t3\t\t建造\r\n0\t1\t\t\r\n0\t1\t\t\r\n900\t1\t\tsix\r\n"_qs;
    world.writeText(u"priset.dat"_qs, legacy);
    loadDataFiles(world.ctx);
    EXPECT_EQ(world.ctx.Presets, (QList<PresetRecord>{{0, 600, 2, u"exp001"_qs, u"練習"_qs},
                                                      {2, 1200, 3, QString(), u"建造"_qs}}));
    ASSERT_TRUE(saveDataFiles(world));
    EXPECT_EQ(world.readText(u"newpriset.dat"_qs), u"0\t600\t2\texp001\t練習\r\n2\t1200\t3\t\t建造\r\n"_qs);
    EXPECT_EQ(world.readText(u"priset.dat"_qs), legacy);

    TestWorld second;
    second.ctx.dataFolder = world.ctx.dataFolder;
    // Both worlds share the folder by now, so this changes what the second start finds;
    // newpriset.dat is there as well and wins.
    world.writeText(u"priset.dat"_qs, u"300\t1\t\tignored\r\n"_qs);
    loadDataFiles(second.ctx);
    EXPECT_EQ(second.ctx.Presets, world.ctx.Presets) << "the legacy file is not read again";
}

TEST(StartupData, FailingFilesStartEmptyAndAreKeptBeforeOverwrite) {
    TestWorld world;
    // The second record has no date. One such line empties the whole log, including the good
    // record before it, whereas the counters below keep what was read.
    const QByteArray badLog = "0\t2014/07/01 10:00:00\t1\tok\t\t\t\t0\r\n1\t\t1\tno date\t\t\t\t0\r\n";
    world.writeBytes(u"nvlog.dat"_qs, badLog);
    world.writeBytes(u"norvane.dat"_qs, "0\t2014/07/01 10:00:00\t1\r\n   \r\n");
    world.writeBytes(u"nvkazu.dat"_qs, "1\t0\ta\r\n2\t0\tb\r\n3\t0\tc\r\nx\t99999999999\td\r\n");
    // The kept copies carry this time in their names, as 20140702-093000.
    world.clock.set(at(2014, 7, 2, 9, 30, 0));
    loadDataFiles(world.ctx);
    EXPECT_TRUE(world.ctx.LogTable.records.isEmpty());
    EXPECT_EQ(world.ctx.LogTable.highestLogNo, -1);
    EXPECT_TRUE(world.ctx.TimeTable.isEmpty());
    ASSERT_EQ(world.ctx.Counters.size(), 6);
    EXPECT_EQ(world.ctx.Counters[2].note, u"c"_qs) << "records before the failing line keep their places";
    EXPECT_EQ(world.ctx.Counters[3], CounterRecord{});

    ASSERT_TRUE(saveDataFiles(world));
    EXPECT_EQ(world.readBytes(u"nvlog.dat.unreadable-20140702-093000"_qs), badLog);
    EXPECT_TRUE(world.exists(u"norvane.dat.unreadable-20140702-093000"_qs));
    EXPECT_TRUE(world.exists(u"nvkazu.dat.unreadable-20140702-093000"_qs));
    // This file was missing, not unreadable, so there was nothing to keep.
    EXPECT_FALSE(world.exists(u"category2.dat.unreadable-20140702-093000"_qs));
    EXPECT_EQ(world.readBytes(u"nvlog.dat"_qs), QByteArray());

    // Kept once: the next shutdown of the same run writes over its own good file.
    ASSERT_TRUE(saveDataFiles(world));
    EXPECT_EQ(world.files().filter(u"unreadable"_qs).size(), 3);
}

TEST(StartupData, EachWriteFailureIsReportedAndTheOthersStillWritten) {
    TestWorld world;
    loadDataFiles(world.ctx);
    // A folder in the way of two files makes exactly those writes fail, even for root.
    QDir(world.ctx.dataFolder).mkdir(u"nvkazu.dat"_qs);
    // The counters and the log are both blocked, so the messages below also show that the first
    // failure does not end the save.
    QDir(world.ctx.dataFolder).mkdir(u"nvlog.dat"_qs);
    EXPECT_FALSE(saveDataFiles(world));
    EXPECT_EQ(world.prompts.shown, (QStringList{u"Norvane|数取りデータを保存できませんでした。"_qs,
                                                u"Norvane|航海日誌(ログ)を保存できませんでした。"_qs}));
    EXPECT_TRUE(world.exists(u"subcat2.dat"_qs));
}

TEST(StartupData, LogIsReadOnFirstUseAndNumberingContinues) {
    TestWorld world;
    // The highest number comes first and the second line has fewer fields. The next record must
    // get 41 + 1 = 42, not 4, and short lines must still load.
    world.writeBytes(u"nvlog.dat"_qs, "41\t2014/07/01 10:00:00\t1\told\r\n3\t2014/07/01 11:00:00\t2\r\n");
    loadDataFiles(world.ctx);
    world.ctx.TimeTable.append({0, at(2014, 7, 2, 8, 0), 3, {}, u"done"_qs, {}, {}, {}, 0, 0, false});
    // Deleting the timer moves it into the log, which makes three records with the two from the
    // file.
    delRec(world.ctx, 0);
    ASSERT_EQ(world.ctx.LogTable.records.size(), 3);
    EXPECT_EQ(world.ctx.LogTable.records[0].memo, u"old"_qs);
    EXPECT_EQ(world.ctx.LogTable.records[2].logNo, 42);
    ASSERT_TRUE(saveDataFiles(world));
    // Saving fills in the fields that the old line lacked.
    EXPECT_TRUE(world.readBytes(u"nvlog.dat"_qs).startsWith("41\t2014/07/01 10:00:00\t1\told\t\t\t\t0\r\n"));
}

// The tables are read on another thread into a context of their own: while the caller's work
// runs the program's context stays as it was, and afterwards it holds the tables and the files
// to keep, as a plain load would have left them.
TEST(StartupData, TablesReadApartJoinTheContextAfterWhatRanMeanwhile) {
    // The reading thread's event loop runs only beside an application object, as in the program.
    const ApplicationObject app;
    TestWorld world;
    world.writeBytes(u"norvane.dat"_qs, "0\t2014/07/02 10:00:00\t3\t\tkept\r\n");
    world.writeBytes(u"nvkazu.dat"_qs, "1\t0\ta\r\nx\t99999999999\td\r\n");
    // Starts false, so the test also fails if the work is never run.
    bool untouchedMeanwhile = false;
    loadDataFilesWhile(world.ctx, [&] {
        untouchedMeanwhile = world.ctx.TimeTable.isEmpty() && world.ctx.Categories.isEmpty() &&
                             world.ctx.CurrentProcName.isEmpty();
    });
    EXPECT_TRUE(untouchedMeanwhile);
    ASSERT_EQ(world.ctx.TimeTable.size(), 1);
    EXPECT_EQ(world.ctx.TimeTable.at(0).memo, u"kept"_qs);
    EXPECT_EQ(world.ctx.Categories.size(), 3);
    EXPECT_EQ(world.ctx.Counters.size(), 6);
    // Only the file with a failing line is listed; norvane.dat was read in full.
    EXPECT_EQ(world.ctx.filesToKeep.keys(), QStringList{u"nvkazu.dat"_qs});
}
