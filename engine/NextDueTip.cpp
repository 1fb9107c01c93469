/*
 * Finds the pending entry whose due moment comes first and words it as a line under a title. The
 * one-off call walks the table each time, while the watch keeps the index it found and walks again
 * only when the table version or the one-minute setting differs. A kept index is therefore good
 * only for the table version it was taken from.
 */
#include "engine/NextDueTip.h"

#include "data/Categories.h"
#include "data/TimeTable.h"
#include "engine/CompletionNotice.h"

#include <QCoreApplication>

std::optional<qsizetype> nextDueEntry(const AppContext &ctx) {
    std::optional<qsizetype> next;
    LocalDateTime earliest;
    for (qsizetype i = 0; i < ctx.TimeTable.size(); ++i) {
        const TimeTableEntry &entry = ctx.TimeTable.at(i);
        if (!entry.pending)
            continue;
        const LocalDateTime moment = dueMoment(ctx.settings, entry.dueAt, entry.category);
        // Strictly earlier, so a tie keeps the lower index: moments 10:05, 10:03, 10:03 give index
        // 1.
        if (!next || moment < earliest) {
            next = i;
            earliest = moment;
        }
    }
    return next;
}

namespace {

QString tipOf(const AppContext &ctx, const QString &title, std::optional<qsizetype> next) {
    if (!next)
        return title;
    const TimeTableEntry &entry = ctx.TimeTable.at(*next);
    const QString line =
        QStringList{dueDayAndTime(entry.dueAt), GetCategoryName(ctx, entry.category), entry.memo}.join(u' ');
    return title + QCoreApplication::translate("NextDueTip", "\n次: ") + line.trimmed();
}

} // namespace

QString nextDueTip(const AppContext &ctx, const QString &title) {
    return tipOf(ctx, title, nextDueEntry(ctx));
}

// The text is made afresh each time, which is cheap: a category renamed in the preferences changes
// it without changing the table.
std::optional<QString> NextDueTipWatch::changedTip(const AppContext &ctx) {
    if (!known_ || tableVersion_ != ctx.TimeTable.version() ||
        oneMinuteEarly_ != ctx.settings.OneMinuteEarly) {
        next_ = nextDueEntry(ctx);
        tableVersion_ = ctx.TimeTable.version();
        oneMinuteEarly_ = ctx.settings.OneMinuteEarly;
    }
    const QString tip = tipOf(ctx, title_, next_);
    // Without known_, a first tip that is empty would equal the initial tip_ and never be handed
    // out.
    if (known_ && tip == tip_)
        return std::nullopt;
    known_ = true;
    tip_ = tip;
    return tip;
}
