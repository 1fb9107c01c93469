// The completion actions and the once-only rule of the tick's whole-table walk.
#include "engine/Completion.h"
#include "app/ReferenceData.h"
#include "data/TimeTable.h"
#include "engine/DoneEvent.h"
#include "fakes/RecordingCompletionHooks.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <random>

namespace {

LocalDateTime at(int hour, int minute, int second) {
    return LocalDateTime::fromParts(2014, 7, 2, hour, minute, second);
}

// Entries complete with SendDSCP on, so the log names each completed entry by its memo.
class CompletionTest : public testing::Test {
  protected:
    CompletionTest() { ctx.settings.SendDSCP = true; }

    void add(LocalDateTime due, qint32 category, const QString &memo) {
        addTimeTable(ctx, {.dueAt = due, .category = category, .memo = memo});
    }
    QStringList completedMemos() const {
        QStringList memos;
        for (const QString &line : effects.starting(QStringLiteral("dscp ")))
            memos.append(line.section(QStringLiteral(" // "), 1, 1));
        return memos;
    }

    ManualClock clock{at(11, 0, 0)};
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    RecordedEffects effects;
    Completion completion{ctx, effects.hooks()};
};

TEST_F(CompletionTest, DoneEventRunsSoundDscpSstpAndFlashInOrder) {
    addBuiltInCategories(ctx);
    ctx.settings.Wav1 = QStringLiteral("/sounds/bell one.wav");
    ctx.settings.SendSSTP = true;
    ctx.settings.PortSSTP = QStringLiteral("9801abc");
    ctx.settings.SstpMsg = QStringLiteral("  \\0[NORVANEMSG]が完了しました。\\e ");

    Done_Event(ctx, completion.hooks, 2, QStringLiteral("exp005"), QStringLiteral("海上護衛任務"),
               at(12, 0, 0));

    EXPECT_EQ(
        effects.log,
        (QStringList{QStringLiteral("play /sounds/bell one.wav"),
                     QStringLiteral("dscp 遠征 // 海上護衛任務 // 2014/07/02 12:00:00"),
                     QStringLiteral("sstp 9801|\\0遠征/海上護衛任務が完了しました。\\e|遠征|海上護衛任務"),
                     QStringLiteral("flash")}));
    EXPECT_EQ(ctx.CurrentProcName, QStringLiteral("Done_Event"));
}

TEST_F(CompletionTest, DoneEventWithoutSoundNamesAnUnknownCategoryOther) {
    addBuiltInCategories(ctx);
    ctx.settings.UseWav = false;
    Done_Event(ctx, completion.hooks, 777, {}, QStringLiteral("m"), at(12, 0, 0));
    EXPECT_EQ(effects.log, (QStringList{QStringLiteral("dscp その他 // m // 2014/07/02 12:00:00"),
                                        QStringLiteral("flash")}));
}

// The walk's remembered due moment must follow the due rule exactly, or entries complete late.
TEST(DueMoment, IsTheFirstSecondTheDueRuleCallsDue) {
    for (const bool oneMinuteEarly : {false, true}) {
        AppSettings settings;
        settings.OneMinuteEarly = oneMinuteEarly;
        for (const qint32 category : {-1, 0, 1, 2, 3, 101}) {
            const LocalDateTime due = at(12, 0, 0);
            const LocalDateTime moment = dueMoment(settings, due, category);
            EXPECT_TRUE(IsEntryPending(settings, moment.addWallSeconds(-1), due, category)) << category;
            EXPECT_FALSE(IsEntryPending(settings, moment, due, category)) << category;
        }
    }
}

TEST_F(CompletionTest, CompletesEachDueEntryOnceInTableOrder) {
    add(at(12, 0, 0), 3, QStringLiteral("c"));
    add(at(13, 0, 0), 3, QStringLiteral("later"));
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    add(at(12, 0, 0), 3, QStringLiteral("b"));

    clock.set(at(11, 59, 59));
    completion.completeDueEntries(clock.now());
    EXPECT_TRUE(completedMemos().isEmpty());

    clock.set(at(12, 0, 0));
    completion.completeDueEntries(clock.now());
    completion.completeDueEntries(clock.now());
    EXPECT_EQ(completedMemos(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(ctx.TimeTable.at(1).pending);
}

// A message box during the actions runs further ticks; they must skip the entry being completed
// and still complete the others once each.
TEST_F(CompletionTest, NestedTicksDuringTheActionsCompleteNothingTwice) {
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    add(at(12, 0, 0), 3, QStringLiteral("b"));
    completion.hooks.flashVisibleWindow = [this] { completion.completeDueEntries(clock.now()); };
    clock.set(at(12, 0, 0));
    completion.completeDueEntries(clock.now());
    completion.completeDueEntries(clock.now());
    EXPECT_EQ(completedMemos(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Entries that fall due in the same tick, a shown row completed by the window just before the
// walk among them, or together while the computer slept, reach the desktop as one notification;
// a message box's nested tick does not split them, and a tick that completes nothing says nothing.
TEST_F(CompletionTest, EntriesCompletedInOneTickAreReportedTogetherOnce) {
    addBuiltInCategories(ctx);
    add(at(12, 0, 0), 2, QStringLiteral("shown"));
    add(at(12, 0, 5), 1, QStringLiteral("slept"));
    add(at(12, 30, 0), 3, QString());
    add(at(14, 0, 0), 3, QStringLiteral("later"));
    QList<QList<CompletedEntry>> reports;
    completion.hooks.completedTogether = [&reports](const QList<CompletedEntry> &entries) {
        reports.append(entries);
    };
    completion.hooks.flashVisibleWindow = [this] { completion.completeDueEntries(clock.now()); };

    completion.completeDueEntries(clock.now());
    EXPECT_TRUE(reports.isEmpty());
    clock.set(at(13, 0, 0));
    completion.completeIfFlagged(0);
    completion.completeDueEntries(clock.now());
    completion.completeDueEntries(clock.now());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0],
              (QList<CompletedEntry>{{QStringLiteral("遠征"), QStringLiteral("shown"), at(12, 0, 0)},
                                     {QStringLiteral("入渠"), QStringLiteral("slept"), at(12, 0, 5)},
                                     {QStringLiteral("建造"), QString(), at(12, 30, 0)}}));
    EXPECT_EQ(completedMemos(), (QStringList{QStringLiteral("shown"), QStringLiteral("slept"), QString()}))
        << "each sounded and sent once";
}

// The idle tick remembers that nothing falls due before 13:00; an entry edited in place to fall
// due in the past must not wait for that moment.
TEST_F(CompletionTest, ADueMomentEditedIntoThePastCompletesAtTheNextTick) {
    add(at(13, 0, 0), 3, QStringLiteral("edited"));
    completion.completeDueEntries(clock.now());
    ctx.TimeTable.setDueAt(0, at(11, 0, 0));
    completion.completeDueEntries(clock.now());
    EXPECT_EQ(completedMemos(), QStringList{QStringLiteral("edited")});
}

// Removing one entry and adding an earlier one between two ticks leaves the table as long as it
// was; the idle check must still see the new entry.
TEST_F(CompletionTest, ARemovalAndAnAddBetweenTicksIsNotMissed) {
    add(at(13, 0, 0), 3, QStringLiteral("later"));
    completion.completeDueEntries(clock.now());
    delRec(ctx, 0);
    add(at(11, 30, 0), 3, QStringLiteral("sooner"));
    clock.set(at(11, 30, 0));
    completion.completeDueEntries(clock.now());
    EXPECT_EQ(completedMemos(), QStringList{QStringLiteral("sooner")});
}

TEST_F(CompletionTest, SwitchingTheOneMinuteRuleOnCompletesExpeditionsAMinuteEarly) {
    add(at(12, 0, 0), 2, QStringLiteral("expedition"));
    add(at(12, 0, 0), 3, QStringLiteral("construction"));
    clock.set(at(11, 59, 0));
    completion.completeDueEntries(clock.now());
    ctx.settings.OneMinuteEarly = true;
    completion.completeDueEntries(clock.now());
    EXPECT_EQ(completedMemos(), QStringList{QStringLiteral("expedition")});
}

// Every way the table changes between ticks, against a walk that forgets nothing: the same
// entries complete at the same ticks in the same order.
TEST(CompletionWalk, MatchesAWalkOfTheWholeTableOnEveryTick) {
    std::mt19937 random(20140702);
    ManualClock clock{at(11, 0, 0)};
    ScriptedPrompts prompts;
    AppContext ctx(QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts);
    AppContext reference(QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts);
    ctx.settings.SendDSCP = true;
    RecordedEffects effects;
    QStringList completedByWalk;
    QStringList completedByReference;
    CompletionHooks hooks = effects.hooks();
    hooks.NotifyZMemo = [&](AppContext &, const QString &message) {
        completedByWalk.append(clock.now().toString() + u' ' + message);
        return QString();
    };
    Completion completion(ctx, hooks);

    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int step = 0; step < 4000; ++step) {
        switch (pick(8)) {
        case 0:
        case 1: {
            const LocalDateTime due = clock.now().addWallSeconds(pick(400) - 20);
            const qint32 category = pick(4);
            const QString memo = QString::number(step);
            for (AppContext *c : {&ctx, &reference})
                addTimeTable(*c, {.dueAt = due, .category = category, .memo = memo});
            if (pick(2) == 0)
                for (AppContext *c : {&ctx, &reference})
                    sortTask(*c);
            break;
        }
        case 2:
            if (!ctx.TimeTable.isEmpty()) {
                const int index = pick(int(ctx.TimeTable.size()));
                for (AppContext *c : {&ctx, &reference})
                    delRec(*c, index);
            }
            break;
        case 3:
            if (!ctx.TimeTable.isEmpty()) {
                const int index = pick(int(ctx.TimeTable.size()));
                const LocalDateTime due = clock.now().addWallSeconds(pick(200) - 20);
                const qint32 category = pick(4);
                for (AppContext *c : {&ctx, &reference}) {
                    c->TimeTable.setDueAt(index, due);
                    c->TimeTable.setCategory(index, category);
                }
            }
            break;
        case 4:
            if (pick(10) == 0)
                for (AppContext *c : {&ctx, &reference})
                    c->settings.OneMinuteEarly = !c->settings.OneMinuteEarly;
            break;
        default:
            clock.advance(pick(15));
            break;
        }
        const LocalDateTime now = clock.now();
        completion.completeDueEntries(now);
        for (qsizetype i = 0; i < reference.TimeTable.size(); ++i) {
            const TimeTableEntry &entry = reference.TimeTable.at(i);
            if (entry.pending && !IsEntryPending(reference, now, entry.dueAt, entry.category)) {
                reference.TimeTable.setPending(i, false);
                completedByReference.append(now.toString() + QStringLiteral(" その他 // ") + entry.memo +
                                            QStringLiteral(" // ") + entry.dueAt.toString());
            }
        }
        ASSERT_EQ(completedByWalk, completedByReference) << "step " << step;
    }
    EXPECT_GT(completedByWalk.size(), 500);
}

} // namespace
