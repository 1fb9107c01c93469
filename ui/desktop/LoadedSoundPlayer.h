// The completion sound from the sound module (libnorvane_sound), loaded at the first sound: Qt
// Multimedia and the sound libraries under it then cost a start-up nothing. A module that cannot
// be loaded plays nothing, as a sound file that cannot be played.
#pragma once

#include "engine/SoundPlayer.h"

#include <memory>

class LoadedSoundPlayer final : public SoundPlayer {
  public:
    explicit LoadedSoundPlayer(const QString &executableFolder);
    ~LoadedSoundPlayer() override;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    QString executableFolder_;
    std::unique_ptr<SoundPlayer> player_; // null until the first sound, or when the module failed
    bool loadTried_ = false;
};
