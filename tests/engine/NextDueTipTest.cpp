// The tray icon's tip: which entry comes next, and when the tray is told again.
#include "engine/NextDueTip.h"
#include "app/ReferenceData.h"
#include "data/TimeTable.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// Checks how the tray tip is built from the table and when a new one is handed out. The fixture
// fills a table, nextDueTip picks the pending entry whose due moment comes first, and the text is
// the title plus a line with its time, category and memo. With nothing pending the tip is the bare
// title. NextDueTipWatch keeps state between calls and answers nullopt while the text stays the
// same.
const QString Title = QStringLiteral("Norvane - 20140702版");

LocalDateTime at(int hour, int minute, int second = 0) {
    return LocalDateTime::fromParts(2014, 7, 2, hour, minute, second);
}

struct Entry {
    LocalDateTime due;
    qint32 category;
    const char *memo;
    bool pending = true;
};

struct TipCase {
    const char *name;
    std::vector<Entry> entries;
    bool oneMinuteEarly;
    QString tip;
};

class NextDueTipTest : public testing::Test {
  protected:
    // The expected tips name categories 1 to 3 by their built-in names, so these must be in the
    // context before a tip is built.
    NextDueTipTest() { addBuiltInCategories(ctx); }
    void add(const Entry &entry) {
        addTimeTable(ctx,
                     {.dueAt = entry.due, .category = entry.category, .memo = QString::fromUtf8(entry.memo)});
        // The flag is set on the last row, which relies on addTimeTable appending the new entry.
        ctx.TimeTable.setPending(ctx.TimeTable.size() - 1, entry.pending);
    }

    ManualClock clock{at(11, 0)};
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
};

// The table is in completion order, but an entry's due moment decides: the one-minute rule brings
// repairs and expeditions a minute forward.
TEST_F(NextDueTipTest, TheTipNamesTheFlaggedEntryThatFallsDueFirst) {
    // With the one-minute rule the expedition at 12:00:30 falls due at 11:59:30, ahead of the
    // construction at 12:00:00. The tip still prints the entry's own time, 12:00:30.
    const TipCase cases[] = {
        {"empty table", {}, false, Title},
        {"only completed entries", {{at(10, 0), 1, "長門", false}}, false, Title},
        {"the first flagged entry, not the first row",
         {{at(10, 0), 1, "長門", false}, {at(11, 30), 3, ""}, {at(12, 0), 2, "海上護衛任務"}},
         false,
         Title + u"\n次: 07/02 11:30:00 建造"_qs},
        {"equal moments: the first in the table",
         {{at(12, 0), 1, "長門"}, {at(12, 0), 3, "大和"}},
         false,
         Title + u"\n次: 07/02 12:00:00 入渠 長門"_qs},
        {"without the one-minute rule the earlier time",
         {{at(12, 0), 3, "大和"}, {at(12, 0, 30), 2, "海上護衛任務"}},
         false,
         Title + u"\n次: 07/02 12:00:00 建造 大和"_qs},
        {"with it the expedition that falls due first",
         {{at(12, 0), 3, "大和"}, {at(12, 0, 30), 2, "海上護衛任務"}},
         true,
         Title + u"\n次: 07/02 12:00:30 遠征 海上護衛任務"_qs},
        {"an unknown category",
         {{at(12, 0), 999, "何か"}},
         false,
         Title + u"\n次: 07/02 12:00:00 その他 何か"_qs},
    };
    for (const TipCase &c : cases) {
        // The cases share one context, so rows left from the case before would compete for the
        // tip.
        ctx.TimeTable.clear();
        for (const Entry &entry : c.entries)
            add(entry);
        ctx.settings.OneMinuteEarly = c.oneMinuteEarly;
        EXPECT_EQ(nextDueTip(ctx, Title), c.tip) << c.name;
    }
}

// The clock asks at every wake; the tray hears only of a change: a completion, an edit, a renamed
// category.
TEST_F(NextDueTipTest, TheWatchHandsOutATipOnlyWhenItChanged) {
    add({at(12, 0), 1, "長門"});
    add({at(13, 0), 2, "海上護衛任務"});
    NextDueTipWatch watch(Title);
    EXPECT_EQ(watch.changedTip(ctx), Title + u"\n次: 07/02 12:00:00 入渠 長門"_qs);
    EXPECT_EQ(watch.changedTip(ctx), std::nullopt);

    // Completing the first entry moves the tip on to the one at 13:00.
    ctx.TimeTable.setPending(0, false);
    EXPECT_EQ(watch.changedTip(ctx), Title + u"\n次: 07/02 13:00:00 遠征 海上護衛任務"_qs);
    EXPECT_EQ(watch.changedTip(ctx), std::nullopt);

    ctx.TimeTable.setMemo(0, QStringLiteral("陸奥"));
    EXPECT_EQ(watch.changedTip(ctx), std::nullopt) << "a completed entry's memo is not in the tip";

    // Index 1 is a position in the category list, not an id: it holds the category with id 2,
    // which the entry still pending uses.
    ctx.Categories[1].name = QStringLiteral("長距離遠征");
    EXPECT_EQ(watch.changedTip(ctx), Title + u"\n次: 07/02 13:00:00 長距離遠征 海上護衛任務"_qs);

    // With no entry pending the text falls back to the title, and that counts as a change too, so
    // the old entry doesn't linger in the tray.
    ctx.TimeTable.setPending(1, false);
    EXPECT_EQ(watch.changedTip(ctx), Title);
}

} // namespace
