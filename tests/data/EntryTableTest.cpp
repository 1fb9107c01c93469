// The time table's identities: an entry keeps its own through sorts and removals, and the table
// tells which entries left it.
#include "TestWorld.h"
#include "data/TimeTable.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A new entry goes to the end of the table and stays there until a sort, so its identity can be
// read from the last index.
EntryId add(AppContext &ctx, int hour, const QString &memo) {
    addTimeTable(ctx, {.dueAt = at(2014, 7, 2, hour, 0), .category = 3, .memo = memo});
    return ctx.TimeTable.idAt(ctx.TimeTable.size() - 1);
}

// Looks the entry up by identity each time, because an index kept from before a sort or removal
// may name another entry.
QString memoOf(const AppContext &ctx, EntryId id) {
    const qsizetype index = ctx.TimeTable.indexOf(id);
    return index < 0 ? QStringLiteral("(gone)") : ctx.TimeTable.at(index).memo;
}

TEST(EntryTable, AnEntryKeepsItsIdentityThroughSortsAndRemovals) {
    TestWorld w;
    const EntryId late = add(w.ctx, 15, u"late"_qs);
    const EntryId early = add(w.ctx, 9, u"early"_qs);
    const EntryId middle = add(w.ctx, 12, u"middle"_qs);
    EXPECT_NE(late, NoEntry);
    EXPECT_EQ(QSet<EntryId>({late, early, middle}).size(), 3);

    sortTask(w.ctx);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(early), 0);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(middle), 1);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(late), 2);

    // Removes early, the first after sorting, so the remaining entries each move down one index
    // while their identities still find them.
    delRec(w.ctx, 0);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(early), -1);
    EXPECT_EQ(memoOf(w.ctx, middle), u"middle"_qs);
    EXPECT_EQ(memoOf(w.ctx, late), u"late"_qs);

    // At 13:00 the entry due at 12:00 is finished and the one due at 15:00 is not, so late is left
    // alone at index 0. Index 1 is then past the end and gives NoEntry.
    w.clock.set(at(2014, 7, 2, 13, 0));
    delFinished(w.ctx);
    EXPECT_EQ(memoOf(w.ctx, middle), u"(gone)"_qs);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(late), 0);
    EXPECT_EQ(w.ctx.TimeTable.idAt(1), NoEntry);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(NoEntry), -1);
}

TEST(EntryTable, AnIdentityIsNeverGivenTwiceNotEvenAfterClearing) {
    TestWorld w;
    const EntryId first = add(w.ctx, 9, u"a"_qs);
    w.ctx.TimeTable.clear();
    // Same hour and memo as the first entry, so only the identity can tell the two apart.
    const EntryId second = add(w.ctx, 9, u"a"_qs);
    EXPECT_NE(first, second);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(first), -1);
}

// The start-up load fills a table of its own; its entries join the program's table afresh.
TEST(EntryTable, EntriesTakenFromATableFilledApartGetIdentitiesOfTheirNewTable) {
    TestWorld w;
    const EntryId before = add(w.ctx, 9, u"before"_qs);
    TestWorld apart;
    add(apart.ctx, 10, u"a"_qs);
    add(apart.ctx, 11, u"b"_qs);
    // Created after the entries are added, so it records only what replaceWith announces.
    QSignalSpy removed(&w.ctx.TimeTable, &EntryTable::entriesRemoved);

    w.ctx.TimeTable.replaceWith(apart.ctx.TimeTable);
    ASSERT_EQ(w.ctx.TimeTable.size(), 2);
    EXPECT_EQ(w.ctx.TimeTable.at(1).memo, u"b"_qs);
    EXPECT_EQ(w.ctx.TimeTable.indexOf(before), -1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<QList<EntryId>>(), QList<EntryId>{before});
    const EntryId later = add(w.ctx, 12, u"later"_qs);
    // Four distinct values show that neither the entries brought over nor the one added later
    // reuse an identity, not even that of the entry replaced.
    EXPECT_EQ(QSet<EntryId>({before, w.ctx.TimeTable.idAt(0), w.ctx.TimeTable.idAt(1), later}).size(), 4);
}

// A listener learns which entries left, then that indices changed; a sort that moves nothing and
// an edit of a field are no moves.
TEST(EntryTable, TellsWhichEntriesLeftAndWhenIndicesChanged) {
    TestWorld w;
    const EntryId done = add(w.ctx, 9, u"done"_qs);
    add(w.ctx, 15, u"pending"_qs);
    const EntryId alsoDone = add(w.ctx, 10, u"also done"_qs);
    QSignalSpy removed(&w.ctx.TimeTable, &EntryTable::entriesRemoved);
    QSignalSpy moved(&w.ctx.TimeTable, &EntryTable::entriesMoved);

    // The entries were added for 9, 15 and 10 o'clock, so this sort swaps the last two and is
    // announced once. The next finds them in order and stays silent.
    sortTask(w.ctx);
    EXPECT_EQ(moved.count(), 1);
    sortTask(w.ctx);
    w.ctx.TimeTable.setMemo(0, u"typed"_qs);
    EXPECT_EQ(moved.count(), 1);

    w.clock.set(at(2014, 7, 2, 12, 0));
    delFinished(w.ctx);
    ASSERT_EQ(removed.count(), 1);
    // Both removals arrive in one signal, listed in table order.
    EXPECT_EQ(removed.at(0).at(0).value<QList<EntryId>>(), (QList<EntryId>{done, alsoDone}));
    EXPECT_EQ(moved.count(), 2);

    // Nothing is finished any more, so no signal with an empty list is sent.
    delFinished(w.ctx);
    EXPECT_EQ(removed.count(), 1);
}

} // namespace
