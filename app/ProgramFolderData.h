// The data of a copy of the program in a folder the user may not write: it is read there no more,
// so it moves to the user's data folder once, and the user learns where the data now lives.
#pragma once

#include "data/AppContext.h"

// At start-up, in a data folder the program has locked, before anything is read: when the
// program folder is not the data folder for want of write access and holds data files, copies
// them into a data folder that holds none (the program folder keeps its own) and says where they
// went; when both hold data, says which is used and why. Either is said once for a program folder,
// which a hidden file in the data folder remembers.
void takeInProgramFolderData(const AppContext &ctx);
