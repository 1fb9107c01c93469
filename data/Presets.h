// The presets (newpriset.dat) and the one-way reading of the legacy preset file priset.dat.
#pragma once

#include "data/AppContext.h"

bool prisetData(AppContext &ctx);
bool newPrisetData(AppContext &ctx);
bool outputNewPriset(AppContext &ctx);
