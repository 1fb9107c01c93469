// The tally counters and their file nvkazu.dat.
#pragma once

#include "data/AppContext.h"

bool kazuData(AppContext &ctx);
bool outputKazu(AppContext &ctx);
