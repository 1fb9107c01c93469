/*
 * Answers the preferences dialog's category pages from the tables held in the context. Reading
 * starts by turning a list line into a category code, and names and sub-categories are then
 * matched on that code. The rename alone writes, and it uses the line directly as a table index.
 */
#include "app/CategoryPages.h"

#include "core/Helpers.h"
#include "data/Categories.h"
#include "data/ProcedureScope.h"

QString categoryNameOfLine(const AppContext &ctx, qint32 pos) {
    if (pos < 0)
        return {};
    const qint32 code = GetCategoryCDbyPos(ctx, pos, false);
    for (const CategoryRecord &c : ctx.Categories)
        if (c.code == code)
            return c.name;
    return {};
}

// The table keeps each category's position equal to its index, so the line is the index.
bool renameCategoryOfLine(AppContext &ctx, qint32 pos, const QString &name) {
    const ProcedureScope procedure(ctx, QStringLiteral("CTGWrite"));
    if (pos < 0 || pos >= ctx.Categories.size())
        return false;
    // Changes the table in memory only; a name that another category already has is accepted as
    // well.
    ctx.Categories[pos].name = name;
    return true;
}

QStringList subCategoryNames(const AppContext &ctx, qint32 categoryLine) {
    const qint32 code = GetCategoryCDbyPos(ctx, categoryLine, false);
    QStringList names;
    for (const SubCategoryRecord &s : ctx.SubCategories)
        if (s.category == code)
            names.append(s.name);
    return names;
}

std::optional<SubCategoryDetails> subCategoryDetails(const AppContext &ctx, qint32 categoryLine,
                                                     qint32 eventLine) {
    const qint32 code = GetCategoryCDbyPos(ctx, categoryLine, false);
    // eventLine counts within the category, while the result is an index into the whole
    // sub-category table, so it can go straight to at().
    const qint32 index = GetEventCDbyPos(ctx, code, eventLine, false);
    if (index < 0)
        return std::nullopt;
    const SubCategoryRecord &s = ctx.SubCategories.at(index);
    qint32 hours = 0, minutes = 0, seconds = 0;
    getTimeFromSec(s.durationSec, hours, minutes, seconds);
    return SubCategoryDetails{s.name, twoDigits(hours), twoDigits(minutes), twoDigits(seconds)};
}
