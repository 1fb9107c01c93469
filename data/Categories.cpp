/*
 * Keeps the category, sub-category, server event and counter note lists of the context: appends
 * records, finds them by linear scan, and moves the first two lists between memory and their
 * files. A category has a code, which nothing here changes once it is stored, and a zero-based
 * position, which ReNumberCat rewrites from the list order. Callers that count from one pass
 * oneBased, and the shift is made in the lookups. Loading appends to whatever a list already
 * holds, and saving writes the records in list order.
 */
#include "Categories.h"

#include "DataFile.h"
#include "ProcedureScope.h"

#include <QCoreApplication>

namespace {

const QString CategoryFile = QStringLiteral("category2.dat");
const QString SubCategoryFile = QStringLiteral("subcat2.dat");

// Codes of user categories start above this.
constexpr qint32 lastBuiltInCodeRange = 100;

} // namespace

// Takes code and position as given. A duplicate code is appended too, and lookups by code then
// keep finding the earlier record.
bool AddCat(AppContext &ctx, qint32 code, const QString &name, qint32 position) {
    const ProcedureScope procedure(ctx, QStringLiteral("AddCat"));
    ctx.Categories.append({code, name, position});
    return true;
}

bool AddNewCat(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("AddNewCat"));
    const QString name = ctx.prompts.inputBox(
        QCoreApplication::translate("Categories", "新規登録するカテゴリ名を入力してください。"),
        QCoreApplication::translate("Categories", "カテゴリの追加"), QString());
    if (name.isEmpty())
        return false;
    // The floor of 100 keeps new codes clear of the built-in range: a highest code of 7 gives 101,
    // a highest code of 104 gives 105.
    const qint32 code = std::max(GetLastNumCat(ctx), lastBuiltInCodeRange) + 1;
    // The position passed here does not last: the renumbering that follows replaces it with the
    // record's index, the last in the list.
    AddCat(ctx, code, name, 999);
    ReNumberCat(ctx);
    return true;
}

// The search starts from 0, so an empty list gives 0 rather than an error value.
qint32 GetLastNumCat(const AppContext &ctx) {
    qint32 last = 0;
    for (const CategoryRecord &c : ctx.Categories)
        last = std::max(last, c.code);
    return last;
}

// Closes gaps and resolves duplicate positions by making each one the record's index. Codes stay
// as they are, so references by code survive.
void ReNumberCat(AppContext &ctx) {
    for (qsizetype i = 0; i < ctx.Categories.size(); ++i)
        ctx.Categories[i].position = qint32(i);
}

// Compares the stored position, not the list index; the two can differ until ReNumberCat has run.
// With oneBased, pos 1 looks for position 0. No match gives -1.
qint32 GetCategoryCDbyPos(const AppContext &ctx, qint32 pos, bool oneBased) {
    const qint32 wanted = oneBased ? pos - 1 : pos;
    for (const CategoryRecord &c : ctx.Categories)
        if (c.position == wanted)
            return c.code;
    return -1;
}

// An unknown code gives the value just below the first position in either way of counting: 0 when
// one-based, -1 when zero-based.
qint32 GetPosbyCategoryCD(const AppContext &ctx, qint32 code, bool oneBased) {
    for (const CategoryRecord &c : ctx.Categories)
        if (c.code == code)
            return oneBased ? c.position + 1 : c.position;
    return oneBased ? 0 : -1;
}

namespace {

QString categoryNameOr(const AppContext &ctx, qint32 code, const QString &unnamed) {
    for (const CategoryRecord &c : ctx.Categories)
        if (c.code == code)
            return c.name;
    return unnamed;
}

} // namespace

QString GetCategoryName(const AppContext &ctx, qint32 code) {
    return categoryNameOr(ctx, code, QStringLiteral("その他"));
}

QString shownCategoryName(const AppContext &ctx, qint32 code) {
    return categoryNameOr(ctx, code, QCoreApplication::translate("Categories", "その他"));
}

QStringList categoryNames(const AppContext &ctx) {
    QStringList names;
    names.reserve(ctx.Categories.size());
    for (const CategoryRecord &c : ctx.Categories)
        names.append(c.name);
    return names;
}

bool addEvent(AppContext &ctx, qint32 category, const QString &code, const QString &name, qint32 durationSec,
              qint32 position, const QString &remarks) {
    const ProcedureScope procedure(ctx, QStringLiteral("addEvent"));
    ctx.SubCategories.append({category, code, name, durationSec, position, remarks});
    return true;
}

// Positions count within one category, so both fields must match. The result is an index into
// ctx.SubCategories, not the record's text code, and -1 when nothing matches.
qint32 GetEventCDbyPos(const AppContext &ctx, qint32 category, qint32 pos, bool oneBased) {
    const qint32 wanted = oneBased ? pos - 1 : pos;
    for (qsizetype i = 0; i < ctx.SubCategories.size(); ++i)
        if (ctx.SubCategories[i].category == category && ctx.SubCategories[i].position == wanted)
            return qint32(i);
    return -1;
}

bool addSvrEvent(AppContext &ctx, const QString &timeOfDay, const QString &name) {
    ctx.ServerEvents.append({timeOfDay, name});
    return true;
}

bool addKazNote(AppContext &ctx, const QString &text) {
    ctx.CounterNotes.append(text);
    return true;
}

bool inputCat(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("inputCat"));
    const auto read = [&](const DataColumns &c) {
        // A number outside 32 bits refuses the record, which ends the read as Failed; the records
        // appended before it stay in the list.
        const std::optional<qint32> code = c.number(1), position = c.number(3);
        if (!code || !position)
            return false;
        ctx.Categories.append({*code, c.text(2).toString(), *position});
        return true;
    };
    // A missing file gives false just as a failed read does.
    return readDataFile(ctx, CategoryFile, DataColumns::narrowLimit, read) == DataFileRead::Complete;
}

bool outputCat(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("outputCat"));
    DataLines lines;
    for (const CategoryRecord &c : ctx.Categories) {
        // Each call adds the next column, so this order must stay the one inputCat reads by
        // number.
        lines.number(c.code).text(c.name).number(c.position);
        lines.endRecord();
    }
    return writeDataFile(ctx, CategoryFile, lines);
}

bool inputSubCat(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("inputSubCat"));
    const auto read = [&](const DataColumns &c) {
        const std::optional<qint32> category = c.number(1), duration = c.number(4), position = c.number(5);
        if (!category || !duration || !position)
            return false;
        // A line without column 6 loads with empty remarks. Asking for that column also marks it
        // as read; otherwise remarks would count as lost on the next write.
        ctx.SubCategories.append({*category, c.text(2).toString(), c.text(3).toString(), *duration, *position,
                                  c.text(6).toString()});
        return true;
    };
    return readDataFile(ctx, SubCategoryFile, DataColumns::narrowLimit, read) == DataFileRead::Complete;
}

bool outputSubCat(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("outputSubCat"));
    DataLines lines;
    for (const SubCategoryRecord &s : ctx.SubCategories) {
        lines.number(s.category).text(s.code).text(s.name).number(s.durationSec).number(s.position);
        lines.text(s.remarks);
        lines.endRecord();
    }
    return writeDataFile(ctx, SubCategoryFile, lines);
}
