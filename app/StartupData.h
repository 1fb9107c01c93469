// Loading every table at start-up with its fall-backs, and writing them back at shutdown.
#pragma once

#include "data/AppContext.h"

#include <functional>

// Categories, sub-categories, counter notes, server events, time table, counters, log and presets,
// in that order, each falling back to built-in data or an empty table as the files allow.
void loadDataFiles(AppContext &ctx);
// Writes the six data files in order; each failure is handed to reportFailure (a message box when
// the user closed the program, the system log when nobody is there) and the next file is still
// written. True when all were written.
bool saveDataFiles(AppContext &ctx, const std::function<void(const QString &)> &reportFailure);
