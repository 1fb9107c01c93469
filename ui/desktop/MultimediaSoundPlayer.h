// The completion sound through Qt Multimedia, on a thread of its own. Building a media pipeline
// takes tens of milliseconds, and the process's first one up to a second (GStreamer reads or
// rebuilds its plugin registry), even for a file that then fails: a completion must not cost the
// window that. PlayWav and CloseWav only hand the path to the sound thread and return at once.
#pragma once

#include "engine/SoundPlayer.h"

#include <QThread>
#include <functional>
#include <memory>

class MediaPlayers;

class MultimediaSoundPlayer final : public SoundPlayer {
  public:
    MultimediaSoundPlayer() = default;
    ~MultimediaSoundPlayer() override;
    MultimediaSoundPlayer(const MultimediaSoundPlayer &) = delete;
    MultimediaSoundPlayer &operator=(const MultimediaSoundPlayer &) = delete;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    // The thread starts with the first sound: a program with sound off never starts it.
    void startThread();
    void onSoundThread(std::function<void(MediaPlayers &)> work);

    std::unique_ptr<QThread> thread_;
    MediaPlayers *players_ = nullptr; // lives and dies on thread_
};
