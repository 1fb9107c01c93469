/*
 * Turns box texts and list positions into durations, list contents and a finished entry. The list
 * builders put NoChoiceText first, so a position is translated back into a category code, and that
 * into an index into ctx.SubCategories, before a record is read; a negative index means no
 * sub-category is chosen. Only addEntryLasting changes the context.
 */
#include "engine/TimeEntry.h"

#include "core/Helpers.h"
#include "data/Categories.h"
#include "data/TimeTable.h"

#include <QCoreApplication>

namespace {

// The sub-category record a list position names, or -1.
qint32 chosenSubCategory(const AppContext &ctx, qint32 category, qint32 subCategoryPos) {
    // The category test comes first, so a position left over in the sub-category box counts for
    // nothing once the category offers none.
    return offersSubCategories(category) ? GetEventCDbyPos(ctx, category, subCategoryPos, true) : -1;
}

} // namespace

DurationEstimate estimateDuration(const QString &hours, const QString &minutes, const QString &seconds) {
    const qint32 total = getSec(hours, minutes, seconds);
    // A total of 0 gets the "unknown" text, the same boundary that usable() tests, so text and
    // usability agree.
    return {total,
            total > 0 ? formatDuration(total) : QCoreApplication::translate("TimeEntry", "所要時間不明")};
}

std::array<QString, 3> durationBoxTexts(qint32 seconds) {
    qint32 h = 0, m = 0, s = 0;
    getTimeFromSec(seconds, h, m, s);
    return {twoDigits(h), twoDigits(m), twoDigits(s)};
}

bool offersSubCategories(qint32 category) {
    // Codes 1 to 4 pass; 5, or the -1 of "-----", does not.
    return category >= 1 && category <= 4;
}

QStringList categoryChoices(const AppContext &ctx) {
    QStringList names{NoChoiceText};
    for (const CategoryRecord &c : ctx.Categories)
        names.append(c.name);
    return names;
}

QStringList subCategoryChoices(const AppContext &ctx, qint32 category) {
    // A position here is no table index: with records of categories 1, 1, 2, position 1 of
    // category 2's list names table index 2.
    QStringList names{NoChoiceText};
    for (const SubCategoryRecord &s : ctx.SubCategories)
        if (s.category == category)
            names.append(s.name);
    return names;
}

QString subCategoryRemarks(const AppContext &ctx, qint32 categoryPos, qint32 subCategoryPos) {
    const qint32 index = chosenSubCategory(ctx, GetCategoryCDbyPos(ctx, categoryPos, true), subCategoryPos);
    if (index < 0)
        return {};
    // The stored marker is two characters, a backslash and an n; each becomes one line break.
    return ReplaceText(ctx.SubCategories.at(index).remarks, QStringLiteral("\\n"), QStringLiteral("\n"));
}

CarbonCopy carbonCopy(const AppContext &ctx, qint32 categoryPos, qint32 subCategoryPos,
                      const QString &categoryText) {
    const qint32 category = GetCategoryCDbyPos(ctx, categoryPos, true);
    if (!offersSubCategories(category))
        return {GetCategoryName(ctx, category), std::nullopt};
    const qint32 index = chosenSubCategory(ctx, category, subCategoryPos);
    // With no sub-category chosen the caller's own text becomes the memo, and the empty duration
    // leaves the boxes alone.
    if (index < 0)
        return {categoryText, std::nullopt};
    const SubCategoryRecord &sub = ctx.SubCategories.at(index);
    // Docking and construction describe the ship in the remarks; an expedition's name may carry a
    // numbering prefix ("01.練習航海").
    const QString memo = category == 2 ? CutDecimal(sub.name) : category == 4 ? sub.name : sub.remarks;
    return {memo, sub.durationSec};
}

TimedEntry enteredEntry(const AppContext &ctx, qint32 durationSec, qint32 categoryPos, qint32 subCategoryPos,
                        const QString &memo) {
    const qint32 category = GetCategoryCDbyPos(ctx, categoryPos, true);
    const qint32 index = chosenSubCategory(ctx, category, subCategoryPos);
    return {durationSec, category, index < 0 ? QString() : ctx.SubCategories.at(index).code, memo};
}

void addEntryLasting(AppContext &ctx, const TimedEntry &entry) {
    addTimeTable(ctx, {.dueAt = ctx.clock.now().addElapsedSeconds(entry.durationSec),
                       .category = entry.category,
                       .subCategory = entry.subCategory,
                       .memo = entry.memo,
                       .durationSec = entry.durationSec});
}
