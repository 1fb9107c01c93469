/*
 * Reads the two preset files into the context and writes the current one back. Legacy rows carry
 * no slot number and fill a table of given size by their position, while current rows name their
 * slot and are appended. newPrisetData and outputNewPriset share one column order and must change
 * together.
 */
#include "Presets.h"

#include "DataFile.h"
#include "ProcedureScope.h"

namespace {
const QString PresetFile = QStringLiteral("newpriset.dat");
const QString LegacyPresetFile = QStringLiteral("priset.dat");
} // namespace

bool prisetData(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("prisetData"));
    std::size_t row = 0;
    const auto read = [&](const DataColumns &c) {
        const std::optional<qint32> duration = c.number(1), category = c.number(2);
        // The bound is tested before the row is stored, and row advances only for an accepted
        // line, so accepted rows lie without gaps.
        if (row >= ctx.LegacyPresets.size() || !duration || !category)
            return false;
        ctx.LegacyPresets[row++] = {*duration, *category, c.text(3).toString(), c.text(4).toString()};
        return true;
    };
    return readDataFile(ctx, LegacyPresetFile, DataColumns::narrowLimit, read) != DataFileRead::Failed;
}

bool newPrisetData(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("newPrisetData"));
    const auto read = [&](const DataColumns &c) {
        const std::optional<qint32> slot = c.number(1), duration = c.number(2), category = c.number(3);
        if (!slot || !duration || !category)
            return false;
        ctx.Presets.append({*slot, *duration, *category, c.text(4).toString(), c.text(5).toString()});
        return true;
    };
    // Stricter than prisetData: here only a complete read counts as success.
    return readDataFile(ctx, PresetFile, DataColumns::narrowLimit, read) == DataFileRead::Complete;
}

bool outputNewPriset(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("outputNewPriset"));
    DataLines lines;
    for (const PresetRecord &p : ctx.Presets) {
        if (p.durationSec <= 0)
            continue; // a cleared preset
        // The slot is written out because skipped presets leave gaps: with slot 1 of 0, 1 and 2
        // cleared, the file holds 0 and 2.
        lines.number(p.slot).number(p.durationSec).number(p.category).text(p.subCategory).text(p.memo);
        lines.endRecord();
    }
    return writeDataFile(ctx, PresetFile, lines);
}
