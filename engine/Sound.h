// The completion-sound switch behind the "音を鳴らす" boxes of both windows.
#pragma once

#include "data/AppContext.h"
#include "engine/SoundPlayer.h"

// Switching off also silences a completion sound that still plays.
void SetSound(AppContext &ctx, SoundPlayer &sound, bool on);
