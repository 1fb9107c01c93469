// The sound box of either window and the text beside it.
#pragma once

#include "data/AppContext.h"
#include "engine/SoundPlayer.h"
#include "ui/ClickableLabel.h"

#include <QCheckBox>

// A change of the box switches the sound unless the program is setting the box itself. A click
// on the text flips the box with SuppressEvents set, so the sound is switched exactly once.
void connectSoundSwitch(AppContext &ctx, SoundPlayer &sound, QCheckBox *box, ClickableLabel *label);
