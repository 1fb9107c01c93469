// One QMediaPlayer per sound file, made at its first play and kept: a completion starts it again
// from the beginning, so a burst of completions builds no new media pipeline and leaves no memory
// behind. Building a pipeline can take the thread it runs on a good part of a second, so the
// program keeps these players on a thread of their own (ThreadedSoundPlayer), made there by the
// sound module.
#pragma once

#include "engine/SoundPlayer.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class QFileInfo;
class QMediaPlayer;

class MediaPlayers final : public QObject, public SoundPlayer {
  public:
    using QObject::QObject;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    // The file as its player last read it: a player in error is tried again only for another file.
    struct Loaded {
        QMediaPlayer *player = nullptr;
        QDateTime modified;
        qint64 size = 0;
    };

    QMediaPlayer *playerFor(const QString &path);
    QMediaPlayer *load(const QString &path, const QFileInfo &file);

    QHash<QString, Loaded> players_;
};
