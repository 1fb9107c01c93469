/*
 * Works directly on one record of the Counters table and hands back the text to show for it. The
 * index is not checked here, so callers must pass an existing row.
 */
#include "TallyCounter.h"

#include "core/Helpers.h"
#include "data/ProcedureScope.h"

#include <QCoreApplication>
#include <QtNumeric>
#include <stdexcept>

QString countText(qint32 count) {
    return QString::number(count) + QCoreApplication::translate("TallyCounter", "回目");
}

QString KazuPlusMinus(AppContext &ctx, qsizetype index, qint32 delta) {
    const ProcedureScope procedure(ctx, QStringLiteral("KazuPlusMinus"));
    CounterRecord &counter = ctx.Counters[index];
    qint32 sum = 0;
    // The sum goes to a local first: 2147483647 plus 1 throws and leaves the stored count
    // unchanged.
    if (qAddOverflow(counter.count, delta, &sum))
        throw std::overflow_error("Overflow");
    counter.count = sum;
    return countText(sum);
}

QString KazuReset(AppContext &ctx, qsizetype index) {
    const ProcedureScope procedure(ctx, QStringLiteral("KazuReset"));
    ctx.Counters[index].count = 0;
    return countText(0);
}

void KazuTxtChange(AppContext &ctx, qsizetype index, const QString &text) {
    const ProcedureScope procedure(ctx, QStringLiteral("KazuTxtChange"));
    ctx.Counters[index].note = trimSpaces(text).toString();
}
