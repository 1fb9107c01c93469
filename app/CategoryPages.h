// The category and sub-category pages of the preferences dialog: what their lists and boxes show,
// and the rename. List lines carry no "-----" line, so line k is the category at position k.
#pragma once

#include "data/AppContext.h"

#include <optional>

// The name shown for list line pos: the first category with the code at that position; empty
// when there is none.
QString categoryNameOfLine(const AppContext &ctx, qint32 pos);
// Renames the category of list line pos as typed, empty names included. False when the line
// names no category.
bool renameCategoryOfLine(AppContext &ctx, qint32 pos, const QString &name);

// The names of the sub-categories of the category at list line pos, in table order.
QStringList subCategoryNames(const AppContext &ctx, qint32 categoryLine);

// What the sub-category page's four read-only boxes show.
struct SubCategoryDetails {
    QString name;
    QString hours;
    QString minutes;
    QString seconds;

    bool operator==(const SubCategoryDetails &) const = default;
};

// The sub-category at line eventLine of the category at line categoryLine; nothing when there
// is none.
std::optional<SubCategoryDetails> subCategoryDetails(const AppContext &ctx, qint32 categoryLine,
                                                     qint32 eventLine);
