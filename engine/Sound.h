// The completion sounds: which file a completion plays, and the switch behind the "音を鳴らす"
// boxes of both windows.
#pragma once

#include "data/AppContext.h"
#include "engine/SoundPlayer.h"

// The file a completion of the category plays: 入渠 (1) has Wav2, 遠征 (2) Wav3 and 建造 (3)
// Wav4, each only when its file exists; every other completion, and one whose file is missing,
// plays Wav1. The defaults name files that do not exist, so a user who never chose one hears Wav1.
QString completionSound(const AppSettings &settings, qint32 category);

// Switching off also silences a completion sound that still plays, whichever file it is.
void SetSound(AppContext &ctx, SoundPlayer &sound, bool on);
