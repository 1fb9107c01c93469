// The completion sound through Qt Multimedia: a fresh QMediaPlayer for every play, deleted once
// its sound has ended, failed, been closed or been started again. No pipeline waits paused for the
// next sound: with PulseAudio 16, resuming a paused stream now and then breaks the stream's clock
// for good (more often while something records the sound), and a kept player then stays silent
// until the program ends. A fresh player also reads the file as it is at that moment, so a file
// that was away and came back, or was replaced, plays as it is now. Building a pipeline takes
// tens of milliseconds, so the program keeps these players on a thread of their own
// (ThreadedSoundPlayer), made there by the sound module.
#pragma once

#include "engine/SoundPlayer.h"

#include <QHash>
#include <QObject>

class QMediaPlayer;

class MediaPlayers final : public QObject, public SoundPlayer {
  public:
    using QObject::QObject;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    // The file's new player, playing_ before its first signal.
    void start(const QString &path);
    // Called from the player's own signals, which must not delete it under them.
    void forget(const QString &path, QMediaPlayer *player);

    QHash<QString, QMediaPlayer *> playing_; // the player of each file whose sound may still play
};
