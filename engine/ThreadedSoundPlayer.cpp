/*
 * Passes plays and stops as work to one background thread, where the real player is made at the
 * first piece of work. The state both threads need sits in a shared object that each piece of work
 * keeps alive. Plays are numbered, so a waiting one can tell that a newer one for its file has
 * followed.
 */
#include "engine/ThreadedSoundPlayer.h"

SoundPlayer *ThreadedSoundPlayer::OnSoundThread::player() {
    // Set before the attempt, so a maker that returned null is not called again.
    if (!tried) {
        tried = true;
        made = makePlayer();
    }
    return made.get();
}

ThreadedSoundPlayer::ThreadedSoundPlayer(MakePlayer makePlayer, std::chrono::milliseconds endWait)
    : endWait_(endWait), thread_(QStringLiteral("sound"), [shared = shared_] { shared->made.reset(); }) {
    shared_->makePlayer = std::move(makePlayer);
}

ThreadedSoundPlayer::~ThreadedSoundPlayer() {
    thread_.finish(endWait_);
}

void ThreadedSoundPlayer::PlayWav(const QString &path) {
    played_ = true;
    quint64 play = 0;
    {
        const std::lock_guard lock(shared_->latestPlayLock);
        play = ++shared_->playsHandedOver;
        shared_->latestPlay.insert(path, play);
    }
    // The raw pointer is enough: onSoundThread wraps this work in a lambda that owns the shared
    // state.
    onSoundThread([path, play, shared = shared_.get()](SoundPlayer &player) {
        {
            const std::lock_guard lock(shared->latestPlayLock);
            if (shared->latestPlay.value(path) != play)
                return;
            shared->latestPlay.remove(path);
        }
        player.PlayWav(path);
    });
}

void ThreadedSoundPlayer::CloseWav(const QString &path) {
    if (played_)
        onSoundThread([path](SoundPlayer &player) { player.CloseWav(path); });
}

void ThreadedSoundPlayer::onSoundThread(std::function<void(SoundPlayer &)> work) {
    thread_.post([shared = shared_, work = std::move(work)] {
        if (SoundPlayer *player = shared->player())
            work(*player);
    });
}
