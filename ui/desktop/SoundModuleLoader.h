// The sound module (libnorvane_sound) holds Qt Multimedia and the sound libraries under it, so
// that a start-up does not load them: the program loads it at its first sound, on the sound
// thread.
#pragma once

#include "engine/SoundPlayer.h"

#include <memory>

// The module's player, from beside the executable or its private library folder; null when the
// module cannot be loaded, which then plays nothing, as a sound file that cannot be played.
std::unique_ptr<SoundPlayer> loadSoundModule(const QString &executableFolder);
