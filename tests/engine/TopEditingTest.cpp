// The main window's selection holds its entry: an editor writes into the entry the user chose
// while the table sorts and removes around it, and ends when that entry goes.
#include "engine/TopEditing.h"
#include "TestWorld.h"
#include "data/TimeTable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class SelectedEntry : public testing::Test {
  protected:
    SelectedEntry() { w.clock.set(at(2014, 7, 2, 8, 0)); }

    void add(int hour, const QString &memo) {
        addTimeTable(w.ctx, {.dueAt = at(2014, 7, 2, hour, 0), .category = 3, .memo = memo});
    }
    QStringList memos() const {
        QStringList m;
        for (const TimeTableEntry &e : w.ctx.TimeTable)
            m.append(e.memo);
        return m;
    }

    TestWorld w;
    TopEditing editing{w.ctx};
};

TEST_F(SelectedEntry, StaysOnItsEntryWhileTheTableSortsAndRemovesAroundIt) {
    add(12, u"chosen"_qs);
    add(13, u"after"_qs);
    ASSERT_TRUE(editing.lineClick(0, 0, TopColumn::Memo));
    QSignalSpy moved(&editing, &TopEditing::selectionMoved);

    add(9, u"earlier"_qs);
    add(10, u"earlier too"_qs);
    sortTask(w.ctx);
    EXPECT_EQ(editing.TopSelected(), 2);
    EXPECT_FALSE(moved.isEmpty());
    delRec(w.ctx, 0);
    delRec(w.ctx, 2);
    EXPECT_EQ(editing.TopSelected(), 1);

    EXPECT_TRUE(editing.MemoEdit(u"typed"_qs));
    EXPECT_TRUE(editing.cboCatClick(0));
    EXPECT_EQ(memos(), (QStringList{u"earlier too"_qs, u"typed"_qs}));
    EXPECT_EQ(w.ctx.TimeTable.at(1).category, -1);

    EXPECT_TRUE(editing.frmTopSetTime({u"2014"_qs, u"7"_qs, u"2"_qs, u"9"_qs, u"30"_qs, u"0"_qs}));
    EXPECT_EQ(memos(), (QStringList{u"typed"_qs, u"earlier too"_qs}));
    EXPECT_EQ(w.ctx.TimeTable.at(0).dueAt, at(2014, 7, 2, 9, 30));
}

// Whatever removes the selected entry (the compact window, the completed entries' removal, a
// test's own delRec) ends the selection: no editor is left writing into the next entry.
TEST_F(SelectedEntry, EndsWhenItsEntryLeavesTheTable) {
    add(7, u"done"_qs);
    add(12, u"next"_qs);
    ASSERT_TRUE(editing.lineClick(0, 0, TopColumn::Remaining));
    QSignalSpy ended(&editing, &TopEditing::selectionEnded);

    delFinished(w.ctx);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(editing.TopSelected(), -1);
    EXPECT_FALSE(editing.MemoEdit(u"typed late"_qs));
    EXPECT_EQ(memos(), QStringList{u"next"_qs});
}

} // namespace
