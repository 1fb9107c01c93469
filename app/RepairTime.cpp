/*
 * Works out the repair time from the texts of the calculator's boxes. The base table gives the
 * seconds per hit point for a level, and the ship class scales them. calcRepair checks the texts
 * before it reads them as numbers, and returns either a message with the box to go back to or the
 * formatted time.
 */
#include "RepairTime.h"

#include "core/Helpers.h"
#include "data/ProcedureScope.h"

#include <QCoreApplication>

namespace {

struct ShipClass {
    const char *text;
    double factor;
};

// The order is shared with repairShipClasses, so a line in the calculator's list is also the index
// calcRepair takes.
constexpr auto shipClasses = std::to_array<ShipClass>({
    {QT_TRANSLATE_NOOP("RepairTime", "低速戦艦・正規空母"), 2.0},
    {QT_TRANSLATE_NOOP("RepairTime", "高速戦艦・重巡・軽空母"), 1.5},
    {QT_TRANSLATE_NOOP("RepairTime", "軽巡・駆逐艦・潜水空母"), 1.0},
    {QT_TRANSLATE_NOOP("RepairTime", "潜水艦"), 0.5},
});

// The boxes take a leading number ("12/3" reads 12, "/" alone 0); their length limits keep it small.
qint32 boxNumber(const QString &text) {
    return roundToInt32(leadingNumber(text)).value_or(0);
}

constexpr qint32 wholeSquareRoot(qint32 n) {
    qint32 root = 0;
    // Counts up to the largest root whose square fits, so 88 gives 9; n below 1 gives 0. Levels up
    // to 99 keep n small enough for plain counting.
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

} // namespace

RepairBaseTable repairBaseTable() {
    RepairBaseTable table{};
    // Level 11 gives 110, level 12 gives 60 + 10 + 50 = 120, and level 99 gives 495 + 90 + 50 =
    // 635.
    for (qint32 level = 1; level < qint32(table.size()); ++level)
        table[level] = level <= 11 ? 10 * level : 5 * level + 10 * wholeSquareRoot(level - 11) + 50;
    return table;
}

QStringList repairShipClasses() {
    QStringList texts;
    for (const ShipClass &c : shipClasses)
        texts.append(QCoreApplication::translate("RepairTime", c.text));
    return texts;
}

RepairResult calcRepair(AppContext &ctx, const RepairBaseTable &base, const QString &level,
                        qsizetype shipClass, const QString &hp, const QString &maxHp) {
    const ProcedureScope procedure(ctx, QStringLiteral("calcRepair"));
    // at() throws for an index outside the four classes, before any box is checked.
    const double factor = shipClasses.at(shipClass).factor;
    if (trimSpaces(level).isEmpty())
        return {QCoreApplication::translate("RepairTime", "レベル未入力"), RepairBox::Level};
    if (trimSpaces(hp).isEmpty())
        return {QCoreApplication::translate("RepairTime", "現HP未入力"), RepairBox::Hp};
    if (trimSpaces(maxHp).isEmpty())
        return {QCoreApplication::translate("RepairTime", "最大HP未入力"), RepairBox::MaxHp};
    // Blank boxes are already ruled out, so a 0 here comes from what was typed.
    const qint32 lv = boxNumber(level), current = boxNumber(hp), maximum = boxNumber(maxHp);
    // These limits also keep base[lv] inside the table and off its unused entry 0.
    if (lv < 1 || lv > 99)
        return {QCoreApplication::translate("RepairTime", "レベルの値に誤り"), RepairBox::Level};
    if (current < 1)
        return {QCoreApplication::translate("RepairTime", "現HPに誤り"), RepairBox::Hp};
    if (current >= maximum)
        return {QCoreApplication::translate("RepairTime", "修理の必要なし"), RepairBox::None};
    // Level 50, factor 1.5 and 10 points missing give 360 * 1.5 * 10 + 30 = 5430 seconds. Factor
    // 0.5 can leave half a second, hence the rounding below.
    const double seconds = base[lv] * factor * (maximum - current) + 30;
    return {formatDuration(roundToInt32(seconds).value_or(0)), RepairBox::None};
}
