// The sound module's one entry: the program resolves it by name once it has loaded the module.
#include "ui/desktop/MediaPlayers.h"

extern "C" Q_DECL_EXPORT SoundPlayer *norvane_makeSoundPlayer() {
    return new MediaPlayers;
}
