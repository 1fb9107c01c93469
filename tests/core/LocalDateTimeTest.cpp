/*
 * Covers reading and writing local date-times, arithmetic on them, and the clock that supplies
 * them. Wall-clock steps move the displayed time, while elapsed steps count real seconds, and the
 * two differ when the clocks change.
 */
#include "core/Clock.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

TEST(LocalDateTime, ParsesWrittenAndShortForms) {
    const std::pair<QString, QString> good[] = {
        {u"2014/07/02 09:05:00"_qs, u"2014/07/02 09:05:00"_qs},
        {u"2014/7/2 9:05:00"_qs, u"2014/07/02 09:05:00"_qs},
        {u"2014/07/02 9:05"_qs, u"2014/07/02 09:05:00"_qs},
        {u"2014/07/02"_qs, u"2014/07/02 00:00:00"_qs},
        {u"2016/02/29 23:59:59"_qs, u"2016/02/29 23:59:59"_qs},
    };
    for (const auto &[in, out] : good) {
        const auto t = LocalDateTime::parse(in);
        ASSERT_TRUE(t) << in.toStdString();
        EXPECT_EQ(t->toString(), out);
    }
    // Nothing rolls over here, unlike getDate2: 30 February is refused, and so are hour 24 and
    // trailing text.
    for (const QString &bad :
         {u""_qs, u" "_qs, u"2014/02/30 00:00:00"_qs, u"2015/02/29"_qs, u"2014/07/02 24:00:00"_qs,
          u"2014/07/02 09:60:00"_qs, u"2014-07-02 09:00:00"_qs, u"2014/07/02 09:00:00x"_qs, u"abc"_qs,
          u"2014/07/02T09:00:00"_qs})
        EXPECT_FALSE(LocalDateTime::parse(bad)) << bad.toStdString();
}

TEST(LocalDateTime, OrderAndArithmetic) {
    const LocalDateTime a = LocalDateTime::fromParts(2014, 12, 31, 23, 59, 30);
    EXPECT_EQ(a.addWallSeconds(30).toString(), u"2015/01/01 00:00:00"_qs);
    // 31 days lead to 31 January, 28 more to 28 February, and the 60th to 1 March.
    EXPECT_EQ(a.addDays(60).toString(), u"2015/03/01 23:59:30"_qs);
    EXPECT_LT(a, a.addWallSeconds(1));
    EXPECT_EQ(a.secsTo(a.addWallSeconds(-90)), -90);
    EXPECT_EQ(LocalDateTime::fromParts(1969, 12, 31, 23, 0, 0).toString(), u"1969/12/31 23:00:00"_qs);
    EXPECT_EQ(LocalDateTime::fromQDateTime(a.toQDateTime()), a);
}

// Durations are real elapsed time: 90 minutes across the spring change end 150 minutes later on
// the wall clock.
TEST(LocalDateTime, ElapsedSecondsCrossDaylightSaving) {
    const ScopedTimeZone berlin("Europe/Berlin");
    // Clocks jump from 2:00 to 3:00 that night: 30 minutes reach the jump and 60 more end at 4:00.
    const LocalDateTime before = LocalDateTime::fromParts(2014, 3, 30, 1, 30, 0);
    EXPECT_EQ(before.addElapsedSeconds(90 * 60).toString(), u"2014/03/30 04:00:00"_qs);
}

TEST(SystemClock, AgreesWithTheSystemsLocalTime) {
    const SystemClock clock;
    // Readings on both sides bracket now(); equal values are allowed, as all three may fall in one
    // second.
    const LocalDateTime before = LocalDateTime::fromQDateTime(QDateTime::currentDateTime());
    const LocalDateTime now = clock.now();
    const LocalDateTime after = LocalDateTime::fromQDateTime(QDateTime::currentDateTime());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}
