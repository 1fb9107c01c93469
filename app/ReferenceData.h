// The data the program ships with: the three categories, the expedition list, the server-time
// events and the tally counter's note choices.
#pragma once

#include "data/AppContext.h"

void addBuiltInCategories(AppContext &ctx);
void addBuiltInExpeditions(AppContext &ctx);
void rebuildServerEvents(AppContext &ctx);
bool kazNoteData(AppContext &ctx);
