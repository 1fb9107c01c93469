// The repair-time calculator's arithmetic: how long a damaged ship stays in the repair dock.
#pragma once

#include "data/AppContext.h"

#include <QString>
#include <QStringList>
#include <array>

// Repair seconds per missing hit point at factor 1, indexed by level (index 0 unused).
using RepairBaseTable = std::array<qint32, 100>;
RepairBaseTable repairBaseTable();

// The ship-type classes in the order the calculator lists them.
QStringList repairShipClasses();

// The box a reported fault sends the user back to.
enum class RepairBox { None, Level, Hp, MaxHp };

struct RepairResult {
    QString text;
    RepairBox focus = RepairBox::None;

    bool operator==(const RepairResult &) const = default;
};

// Checks the three box texts in a fixed order and reports only the first fault; otherwise the
// time in the dock for the class at shipClass.
RepairResult calcRepair(AppContext &ctx, const RepairBaseTable &base, const QString &level,
                        qsizetype shipClass, const QString &hp, const QString &maxHp);
