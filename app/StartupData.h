// Loading every table at start-up with its fall-backs, and writing them back at shutdown.
#pragma once

#include "data/AppContext.h"

#include <functional>

// Categories, sub-categories, counter notes, server events, time table, counters, log and presets,
// in that order, each falling back to built-in data or an empty table as the files allow.
void loadDataFiles(AppContext &ctx);
// loadDataFiles on a thread of its own, into a context of its own, while meanwhile runs on the
// caller's thread; the tables then join ctx on the caller's thread, so no thread writes another's
// context. A failure to read them is thrown here, under the name of the reader that failed.
void loadDataFilesWhile(AppContext &ctx, const std::function<void()> &meanwhile);
// Writes the six data files in order; each failure is handed to reportFailure (a message box when
// the user closed the program, the system log when nobody is there) and the next file is still
// written. True when all were written.
bool saveDataFiles(AppContext &ctx, const std::function<void(const QString &)> &reportFailure);
