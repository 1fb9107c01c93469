// The tally counters' procedures: each change goes straight into the Counters table, which
// shutdown writes to nvkazu.dat.
#pragma once

#include "data/AppContext.h"

#include <QString>

// How a counter's count is shown: the number followed by "回目".
QString countText(qint32 count);

// Adds delta to the counter at index, without lower or upper limit; the new count's text.
QString KazuPlusMinus(AppContext &ctx, qsizetype index, qint32 delta);
// Sets the counter at index back to 0; the new count's text.
QString KazuReset(AppContext &ctx, qsizetype index);
// Stores the note box's text without its surrounding blanks. Runs on every keystroke, so the
// table always holds what the box shows.
void KazuTxtChange(AppContext &ctx, qsizetype index, const QString &text);
