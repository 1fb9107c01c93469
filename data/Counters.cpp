/*
 * Loads the tally counters by appending them to the context's list, and writes them back in the
 * same column order: count, spare number, note.
 */
#include "Counters.h"

#include "DataFile.h"
#include "ProcedureScope.h"

namespace {
const QString CounterFile = QStringLiteral("nvkazu.dat");
}

bool kazuData(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("kazuData"));
    const auto read = [&](const DataColumns &c) {
        const std::optional<qint32> count = c.number(1), spareNum = c.number(2);
        if (!count || !spareNum)
            return false;
        ctx.Counters.append({*count, *spareNum, c.text(3).toString()});
        return true;
    };
    // A missing file counts as success and leaves the list as it was, unlike in the category
    // loads; false means only a failed read.
    return readDataFile(ctx, CounterFile, DataColumns::narrowLimit, read) != DataFileRead::Failed;
}

bool outputKazu(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("outputKazu"));
    DataLines lines;
    for (const CounterRecord &c : ctx.Counters) {
        lines.number(c.count).number(c.spareNum).text(c.note);
        lines.endRecord();
    }
    return writeDataFile(ctx, CounterFile, lines);
}
