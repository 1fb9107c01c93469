// The completion sound on a thread of its own. Building a media pipeline takes tens of
// milliseconds, and the process's first one up to a second (GStreamer reads or rebuilds its plugin
// registry), even for a file that then fails; loading the sound libraries takes more: a completion
// must not cost the window that. PlayWav and CloseWav only hand the path to the sound thread and
// return at once; the player that sounds is made there, at the first sound.
#pragma once

#include "core/BackgroundThread.h"
#include "engine/SoundPlayer.h"

#include <QHash>
#include <functional>
#include <memory>
#include <mutex>

class ThreadedSoundPlayer final : public SoundPlayer {
  public:
    // makePlayer runs on the sound thread; a null player plays nothing.
    using MakePlayer = std::function<std::unique_ptr<SoundPlayer>()>;

    // endWait bounds the wait at the end for the player to stop and let its device go: a pipeline
    // that hangs in the sound server (PulseAudio 16 is known to do it to GStreamer) must not keep
    // the program from ending.
    explicit ThreadedSoundPlayer(MakePlayer makePlayer,
                                 std::chrono::milliseconds endWait = std::chrono::milliseconds(2000));
    // Sounds not yet started are dropped; the player is deleted on its thread.
    ~ThreadedSoundPlayer() override;
    ThreadedSoundPlayer(const ThreadedSoundPlayer &) = delete;
    ThreadedSoundPlayer &operator=(const ThreadedSoundPlayer &) = delete;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    // What the sound thread works with, shared with the work handed over: a thread left hanging
    // at shutdown may still finish its work after this object is gone.
    struct OnSoundThread {
        // Made at the first sound, used and deleted on the sound thread only.
        SoundPlayer *player();

        MakePlayer makePlayer;
        std::unique_ptr<SoundPlayer> made;
        bool tried = false;
        // The last play handed over for each file. A play that a later play of the same file
        // overtakes while both wait is skipped: the later one restarts the sound anyway, and a
        // burst of completions must not pile up pipelines faster than the thread builds them.
        std::mutex latestPlayLock;
        QHash<QString, quint64> latestPlay;
        quint64 playsHandedOver = 0;
    };

    void onSoundThread(std::function<void(SoundPlayer &)> work);

    std::shared_ptr<OnSoundThread> shared_ = std::make_shared<OnSoundThread>();
    std::chrono::milliseconds endWait_;
    bool played_ = false; // a program with sound off never starts the thread
    BackgroundThread thread_;
};
