// The seam to the audio back end: the rest of the program only says play and stop, and a test
// records what was said.
#pragma once

#include <QString>

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Starts the file and returns at once; a call while the file still plays starts it again from
    // the beginning. A file that cannot be played is ignored without a word.
    virtual void PlayWav(const QString &path) = 0;
    // Stops the file's sound if it still plays; a file that is not playing is ignored.
    virtual void CloseWav(const QString &path) = 0;
};
