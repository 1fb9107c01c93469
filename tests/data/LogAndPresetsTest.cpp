/*
 * Tests how log numbers are handed out and how presets and counters pass between memory and their
 * files. Each test writes the bytes it needs into a temporary world, loads them, changes or adds
 * records where needed, and compares the table or the file written back.
 */
#include "TestWorld.h"
#include "data/Counters.h"
#include "data/Log.h"
#include "data/Presets.h"

#include <gtest/gtest.h>

TEST(Log, NumbersContinueAfterTheHighest) {
    TestWorld world;
    EXPECT_EQ(getLogNumMax(world.ctx), -1);
    AddLog(world.ctx, at(2014, 7, 2, 9, 0), 1, u"a"_qs, {}, {}, {}, 0);
    EXPECT_EQ(world.ctx.LogTable.records.last().logNo, 0);

    TestWorld loaded;
    // The highest number, 41, stands in the middle, so taking the last row's number plus one would
    // give 8 instead of 42.
    loaded.writeBytes(u"nvlog.dat"_qs, "3\t2014/07/01 10:00:00\t1\r\n41\t2014/07/01 10:00:00\t1\r\n"
                                       "7\t2014/07/01 10:00:00\t1\r\n");
    ASSERT_TRUE(inputLog(loaded.ctx));
    AddLog(loaded.ctx, at(2014, 7, 2, 9, 0), 2, u"b"_qs, u"1"_qs, u"2"_qs, u"3"_qs, 4);
    EXPECT_EQ(loaded.ctx.LogTable.records.last(),
              (LogRecord{42, at(2014, 7, 2, 9, 0), 2, u"b"_qs, u"1"_qs, u"2"_qs, u"3"_qs, 4}));
    ASSERT_TRUE(outputLog(loaded.ctx));
    EXPECT_TRUE(loaded.readBytes(u"nvlog.dat"_qs).endsWith("42\t2014/07/02 09:00:00\t2\tb\t1\t2\t3\t4\r\n"));

    TestWorld full;
    // This is the largest signed 32-bit number. The next record repeats it, so log numbers are not
    // unique once the limit is reached.
    full.writeBytes(u"nvlog.dat"_qs, "2147483647\t2014/07/01 10:00:00\t1\r\n");
    ASSERT_TRUE(inputLog(full.ctx));
    AddLog(full.ctx, at(2014, 7, 2, 9, 0), 1, {}, {}, {}, {}, 0);
    EXPECT_EQ(full.ctx.LogTable.records.last().logNo, 2147483647) << "no overflow past the largest number";
}

TEST(Presets, ClearedPresetsAreNotWrittenAndTwelveLoad) {
    TestWorld world;
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QByteArray::number(i % 5) + "\t" + QByteArray::number(60 * (i + 1)) + "\t2\texp001\tm\r\n";
    // A duration of 0 marks a cleared preset. This row loads as the thirteenth but is not written,
    // nor is the first once its duration is set to 0, which leaves 13 - 2 = 11 rows.
    twelve += "4\t0\t1\t\tzero\r\n";
    world.writeBytes(u"newpriset.dat"_qs, twelve);
    ASSERT_TRUE(newPrisetData(world.ctx));
    ASSERT_EQ(world.ctx.Presets.size(), 13);
    world.ctx.Presets[0].durationSec = 0;
    ASSERT_TRUE(outputNewPriset(world.ctx));
    EXPECT_EQ(world.readBytes(u"newpriset.dat"_qs).count("\r\n"), 11);

    TestWorld missing;
    EXPECT_FALSE(newPrisetData(missing.ctx));
}

TEST(Presets, LegacyFileStopsAtTheSeventhRow) {
    TestWorld world;
    // Six rows fill indices 0 to 5; the seventh makes the load return false, yet the six stay
    // loaded. Unlike newPrisetData, prisetData reports success when its file is missing.
    world.writeBytes(u"priset.dat"_qs, QByteArray("60\t1\t\tm\r\n").repeated(7));
    EXPECT_FALSE(prisetData(world.ctx));
    EXPECT_EQ(world.ctx.LegacyPresets[5].durationSec, 60);
    TestWorld none;
    EXPECT_TRUE(prisetData(none.ctx));
}

TEST(Counters, RoundTrip) {
    TestWorld world;
    world.writeText(u"nvkazu.dat"_qs, u"3\t7\t遠征成功10回\r\n-1\t0\t\r\n"_qs);
    ASSERT_TRUE(kazuData(world.ctx));
    EXPECT_EQ(world.ctx.Counters, (QList<CounterRecord>{{3, 7, u"遠征成功10回"_qs}, {-1, 0, QString()}}));
    ASSERT_TRUE(outputKazu(world.ctx));
    EXPECT_EQ(world.readText(u"nvkazu.dat"_qs), u"3\t7\t遠征成功10回\r\n-1\t0\t\r\n"_qs);
}
