// The settings file norvane.ini: the profile routines and the reading and writing of AppSettings.
#pragma once

#include "core/Files.h"
#include "data/AppContext.h"

// The value of KEY in SECTION, at most 254 bytes of the code page; "ERROR" when missing.
QString ReadIni(const QString &key, const QString &section, const QString &path);
// Sets KEY in SECTION, keeping every other line of the file; the file is replaced atomically.
bool WriteIni(const QString &value, const QString &key, const QString &section, const QString &path);

// The mascot script template used when the settings hold none.
extern const QString DefaultSstpMsg;

// DISPLAY/LANGUAGE of the settings file in dataFolder, which start-up needs before the windows
// are built and the other settings read.
DisplayLanguage readDisplayLanguage(const QString &dataFolder);

QString settingsPath(const AppContext &ctx);
// LOCATION/LEFT and TOP, 0 for anything unreadable or outside the 16-bit range.
WindowPosition readWindowPosition(const AppContext &ctx);
// Every other key into ctx.settings, with the defaults applied. A file that exists but cannot be
// read is remembered, so that the write at shutdown keeps a copy of it first.
void readSettings(AppContext &ctx);
// Every key, in the file's order, in one atomic replacement of the file. Like a data file, a file
// that could not be read, or whose undecodable bytes a value replaces, is first copied beside
// itself ("norvane.ini.unreadable-<date>-<time>", ".undecodable-..."); false when that copy or
// the write fails.
bool writeSettings(AppContext &ctx, WindowPosition position);
