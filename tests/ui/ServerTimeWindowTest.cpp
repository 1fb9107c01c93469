// The automatic server-time entries as both windows' ticks add them.
#include "WindowsFixture.h"
#include "support/ScopedTimeZone.h"

#include <QLineEdit>
#include <QTest>

namespace {

class ServerTimeWindows : public WindowsFixture {
  protected:
    ServerTimeWindows() {
        rebuildServerEvents(ctx);
        clock.set(at(10, 0, 0));
        top.fillCategoryList();
        top.show();
    }
    void clickMemo(int row) {
        QTest::mouseClick(top.findChild<QLabel *>(u"lblMemo("_qs + QString::number(row) + u')'),
                          Qt::LeftButton);
    }
    QStringList rows() const {
        QStringList shown;
        for (int r = 0; r < FrmTop::RowsPerPage && !row(r, u"lblEst"_qs).isEmpty(); ++r)
            shown.append(row(r, u"lblEst"_qs) + u' ' + row(r, u"lblCat"_qs) + u' ' + row(r, u"lblMemo"_qs));
        return shown;
    }

    ScopedTimeZone tokyo{"Asia/Tokyo"};
};

TEST_F(ServerTimeWindows, TheFirstTickShowsTheThreeEntriesInBothWindows) {
    scheduler.tick();
    EXPECT_EQ(rows(), (QStringList{u"15:00:00 その他 演習相手の更新"_qs, u"03:00:00 その他 演習相手の更新"_qs,
                                   u"05:00:00 その他 任務（クエスト）の更新"_qs}));
    EXPECT_EQ(text(mini, u"lblPage"_qs), u"1/3"_qs);
    EXPECT_EQ(text(mini, u"lblMemo(0)"_qs), u"演習相手の更新"_qs);
}

// The compact window keeps the entry it shows when the new entries sort in before it.
TEST_F(ServerTimeWindows, TheCompactWindowKeepsItsEntryWhileTheEntriesSortInBeforeIt) {
    ctx.settings.AutoSet = false;
    add(at(23, 0, 0), 3, u"mine"_qs);
    mini.miniSize(top.pos());
    ctx.settings.AutoSet = true;
    tickBoth();
    EXPECT_EQ(mini.MiniRecIndex(), 1);
    EXPECT_EQ(text(mini, u"lblPage"_qs), u"2/4"_qs);
    EXPECT_EQ(text(mini, u"lblMemo(0)"_qs), u"mine"_qs);
}

TEST_F(ServerTimeWindows, AtOneSecondPastTheRefreshTomorrowsEntryJoinsTheCompletedOne) {
    tickBoth();
    clock.set(at(15, 0, 0));
    tickBoth();
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(ctx.TimeTable.size(), 3);
    clock.set(at(15, 0, 1));
    tickBoth();
    EXPECT_EQ(ctx.TimeTable.size(), 4);
    EXPECT_EQ(row(0, u"lblTime"_qs), u"完了"_qs);
    EXPECT_EQ(row(3, u"lblEst"_qs), u"15:00:00"_qs);
    EXPECT_EQ(row(3, u"lblTime"_qs), u"23:59:59"_qs);
}

TEST_F(ServerTimeWindows, ADeletedAutomaticEntryDoesNotComeBack) {
    tickBoth();
    clickMemo(1);
    prompts.answers = {true};
    button(top, u"btnDel"_qs)->click();
    EXPECT_FALSE(ctx.settings.AutoSet);
    tickBoth();
    EXPECT_EQ(ctx.TimeTable.size(), 2);
}

// The player lives in Berlin: the entries fall at the moments Japan's clock shows the times.
TEST_F(ServerTimeWindows, ThePlayersOwnZoneShowsTheMomentsOfJapanTime) {
    const ScopedTimeZone berlin("Europe/Berlin");
    tickBoth();
    EXPECT_EQ(rows(),
              (QStringList{u"20:00:00 その他 演習相手の更新"_qs, u"22:00:00 その他 任務（クエスト）の更新"_qs,
                           u"08:00:00 その他 演習相手の更新"_qs}));
}

// The entries arrive while a memo is being edited: the selection ends before the sort, and the
// memo box writes into no other entry.
TEST_F(ServerTimeWindows, EntriesAddedWhileEditingEndTheSelection) {
    ctx.settings.AutoSet = false;
    add(at(23, 0, 0), 3, u"mine"_qs);
    top.viewTimeTable(0);
    clickMemo(0);
    ctx.settings.AutoSet = true;
    tickBoth();
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_FALSE(top.findChild<QLineEdit *>(u"txtMemo"_qs)->isVisible());
    EXPECT_EQ(row(1, u"lblMemo"_qs), u"mine"_qs);
    top.findChild<QLineEdit *>(u"txtMemo"_qs)->insert(u"x"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"演習相手の更新"_qs);
    EXPECT_EQ(ctx.TimeTable.at(1).memo, u"mine"_qs);
}

// The delete question's message loop runs the ticks: when they add entries and sort, the Yes
// still deletes the entry the user chose, not the one that took its place.
TEST_F(ServerTimeWindows, YesDeletesTheChosenEntryAfterTheTableMovedUnderTheQuestion) {
    tickBoth();
    add(at(16, 0, 0).addDays(1), 3, u"chosen"_qs);
    top.viewTimeTable(0);
    clickMemo(3);
    prompts.answers = {true};
    prompts.whileAsking = [this] {
        clock.set(at(15, 0, 1));
        tickBoth();
    };
    button(top, u"btnDel"_qs)->click();
    QStringList left;
    for (const TimeTableEntry &e : ctx.TimeTable)
        left.append(e.dueAt.toString() + u' ' + e.memo);
    EXPECT_EQ(left,
              (QStringList{u"2014/07/02 15:00:00 演習相手の更新"_qs, u"2014/07/03 03:00:00 演習相手の更新"_qs,
                           u"2014/07/03 05:00:00 任務（クエスト）の更新"_qs,
                           u"2014/07/03 15:00:00 演習相手の更新"_qs}));
    EXPECT_EQ(ctx.LogTable.records.at(0).memo, u"chosen"_qs);
}

} // namespace
