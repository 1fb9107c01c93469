#include "ui/desktop/LoadedSoundPlayer.h"

#include "engine/notify/Bridge.h"

#include <QLibrary>

LoadedSoundPlayer::LoadedSoundPlayer(const QString &executableFolder) : executableFolder_(executableFolder) {}

LoadedSoundPlayer::~LoadedSoundPlayer() = default;

void LoadedSoundPlayer::PlayWav(const QString &path) {
    if (!std::exchange(loadTried_, true)) {
        // QLibrary leaves the module loaded when it goes out of scope, as the player needs it.
        QLibrary module(privateLibraryPath(executableFolder_, QStringLiteral(NORVANE_SOUND_FILE)));
        using MakePlayer = SoundPlayer *(*)();
        if (const auto make = reinterpret_cast<MakePlayer>(module.resolve("norvane_makeSoundPlayer")))
            player_.reset(make());
    }
    if (player_)
        player_->PlayWav(path);
}

// Nothing plays before the first sound.
void LoadedSoundPlayer::CloseWav(const QString &path) {
    if (player_)
        player_->CloseWav(path);
}
