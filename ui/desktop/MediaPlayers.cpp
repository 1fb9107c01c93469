#include "ui/desktop/MediaPlayers.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

void MediaPlayers::PlayWav(const QString &path) {
    if (QMediaPlayer *player = playerFor(path)) {
        player->setPosition(0);
        player->play();
    }
}

void MediaPlayers::CloseWav(const QString &path) {
    if (QMediaPlayer *player = players_.value(path).player)
        player->stop();
}

// A missing file, an unknown format or no audio device leave the player in error, without a
// word. Loading a file costs a good part of a second with some back ends, so a missing file costs
// only a look at the folder, and a file that failed is loaded again only once it has changed, by a
// new player: resetting the failed one blocks as long as loading.
QMediaPlayer *MediaPlayers::playerFor(const QString &path) {
    const QFileInfo file(path);
    if (!file.exists())
        return nullptr;
    const auto found = players_.constFind(path);
    if (found == players_.cend())
        return load(path, file);
    if (found->player->error() == QMediaPlayer::NoError)
        return found->player;
    if (found->modified == file.lastModified() && found->size == file.size())
        return nullptr;
    delete found->player;
    return load(path, file);
}

QMediaPlayer *MediaPlayers::load(const QString &path, const QFileInfo &file) {
    auto *player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    player->setSource(QUrl::fromLocalFile(path));
    players_.insert(path, {player, file.lastModified(), file.size()});
    return player;
}
