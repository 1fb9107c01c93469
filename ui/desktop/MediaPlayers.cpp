#include "ui/desktop/MediaPlayers.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

// The new player starts before the one it replaces goes, so that taking the old pipeline down
// does not delay the sound. A missing file costs only a look at the folder; one that cannot be
// played, no device or no back end leave the new player in error, which then goes without a word.
void MediaPlayers::PlayWav(const QString &path) {
    QMediaPlayer *previous = playing_.take(path);
    if (QFileInfo::exists(path))
        start(path);
    delete previous;
}

void MediaPlayers::CloseWav(const QString &path) {
    delete playing_.take(path);
}

void MediaPlayers::start(const QString &path) {
    auto *player = new QMediaPlayer(this);
    playing_.insert(path, player);
    player->setAudioOutput(new QAudioOutput(player));
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
            [this, path, player](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                    forget(path, player);
            });
    connect(player, &QMediaPlayer::errorOccurred, this, [this, path, player] { forget(path, player); });
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
}

void MediaPlayers::forget(const QString &path, QMediaPlayer *player) {
    if (playing_.value(path) == player)
        playing_.remove(path);
    player->deleteLater();
}
