// What the time entry dialog decides: the duration its boxes give, its category and
// sub-category lists, the copy button's rules per category code, and the entry it adds.
#pragma once

#include "data/AppContext.h"

#include <QStringList>
#include <array>
#include <optional>

inline const QString NoChoiceText = QStringLiteral("-----");

// The duration the three boxes give; usable only above 0 seconds.
struct DurationEstimate {
    qint32 seconds = 0;
    QString text; // "01時間 30分 00秒", or "所要時間不明"

    bool usable() const { return seconds > 0; }
};
DurationEstimate estimateDuration(const QString &hours, const QString &minutes, const QString &seconds);
// Hours, minutes and seconds as the copy button writes them into the boxes ("00" style).
std::array<QString, 3> durationBoxTexts(qint32 seconds);

// Only the built-in category codes offer sub-categories.
bool offersSubCategories(qint32 category);
// "-----" and every category's name in table order; list position k names position k - 1.
QStringList categoryChoices(const AppContext &ctx);
// "-----" and the names of the category's sub-categories in table order.
QStringList subCategoryChoices(const AppContext &ctx, qint32 category);
// The remarks of the sub-category at a list position, the "\n" markers as line breaks; empty when
// the position names none.
QString subCategoryRemarks(const AppContext &ctx, qint32 categoryPos, qint32 subCategoryPos);

// What the copy button writes: the memo always, the duration only for a chosen sub-category.
struct CarbonCopy {
    QString memo;
    std::optional<qint32> durationSec;
};
CarbonCopy carbonCopy(const AppContext &ctx, qint32 categoryPos, qint32 subCategoryPos,
                      const QString &categoryText);

// An entry before it has an end: what the dialog hands to a preset, and what a preset starts.
struct TimedEntry {
    qint32 durationSec = 0;
    qint32 category = -1;
    QString subCategory;
    QString memo;
};
// The dialog's choices as an entry: the category code of the list position (-1 for "-----") and
// the chosen sub-category's code, empty unless the category offers one.
TimedEntry enteredEntry(const AppContext &ctx, qint32 durationSec, qint32 categoryPos, qint32 subCategoryPos,
                        const QString &memo);

// Appends a pending entry that ends durationSec real seconds after the clock's present moment,
// also across a daylight-saving change. The caller sorts.
void addEntryLasting(AppContext &ctx, const TimedEntry &entry);
