// The sound box of either window and the text beside it.
#pragma once

#include "data/AppContext.h"
#include "engine/SoundPlayer.h"
#include "ui/parts/ClickableLabel.h"

#include <QCheckBox>

// A change of the box switches the sound; the program sets the box itself with its signals
// blocked. A click on the text flips the box quietly, so the sound is switched exactly once.
void connectSoundSwitch(AppContext &ctx, SoundPlayer &sound, QCheckBox *box, ClickableLabel *label);
