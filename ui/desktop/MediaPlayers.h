// One QMediaPlayer per sound file, made at its first play and kept: a completion starts it again
// from the beginning, so a burst of completions builds no new media pipeline and leaves no memory
// behind. Building a pipeline can take the thread it runs on a good part of a second, so the
// program keeps these players on a thread of their own (MultimediaSoundPlayer).
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>

class QFileInfo;
class QMediaPlayer;

class MediaPlayers final : public QObject {
  public:
    using QObject::QObject;

    // Starts the file from the beginning; a file that cannot be played is ignored without a word.
    void play(const QString &path);
    // Stops the file's sound if it still plays.
    void close(const QString &path);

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
