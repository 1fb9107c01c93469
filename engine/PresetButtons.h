// What the five preset buttons do: which of their records are live, their tool tips and menu
// caption, starting a button's presets, showing and clearing them, and registering a new one.
#pragma once

#include "data/AppContext.h"
#include "engine/TimeEntry.h"

#include <QStringList>

inline constexpr qint32 PresetButtonCount = 5;

// A record counts only while its duration is above 0; a cleared one waits to be dropped at exit.
bool isLivePreset(const PresetRecord &preset);
bool hasLivePresets(const AppContext &ctx, qint32 slot);
// The memos of the button's live records in table order, joined with " / ".
QString presetToolTip(const AppContext &ctx, qint32 slot);
// The first item of the button's menu: its tool tip, or the button number when every memo is
// empty, so that the item never reads as a blank line.
QString presetMenuCaption(const AppContext &ctx, qint32 slot);

// Adds one entry per live record of the button, each ending its own duration after the moment it
// is added. The caller sorts. Returns how many were added.
qsizetype startPreset(AppContext &ctx, qint32 slot);

// The content box of a button: title and one block per live record.
QString presetContentTitle(qint32 slot);
QString presetContentText(const AppContext &ctx, qint32 slot);
void showPresetContent(AppContext &ctx, qint32 slot);
// Asks first; true when the button's records were cleared.
bool clearPreset(AppContext &ctx, qint32 slot);

// The five lines of the registration list, " (設定済み)" after each button with a live record.
QStringList presetChoices(const AppContext &ctx);
// Appends the pending preset to the button after asking when the button already has one, and
// confirms it. False when the slot names no button or the user cancelled the question.
bool registerPreset(AppContext &ctx, qint32 slot, const TimedEntry &pending);
