// Where the data lives, decided once at start-up. A portable copy (a folder the user may write
// that no install step made) keeps its data beside the executable; an installed one, or one in a
// folder the user may not write, keeps it in the user's data folder.
#pragma once

#include "data/AppContext.h"

// The folder where an installed copy finds its shared files (the chime, the install marker).
QString sharedFilesFolder(const QString &executableFolder);
// True when `cmake --install` put the program there: the install step leaves a marker among the
// shared files, which no build folder has.
bool installedProgram(const QString &executableFolder);
// The data folder for a program started from executableFolder; userDataFolder is the system's
// per-user place for it (QStandardPaths::AppDataLocation).
QString chooseDataFolder(const QString &executableFolder, const QString &userDataFolder);
// A data folder the program has never run in (no settings file yet) gets the chime beep1.wav,
// the default completion sound, from beside the executable or from the shared files. A chime of
// the user's own is never replaced.
void seedNewDataFolder(const AppContext &ctx);
