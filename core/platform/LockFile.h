// An exclusive lock held on a lock file for as long as its owner wants it: the one piece under
// the data folder's lock and the named mutexes on POSIX systems (LockFilePosix.cpp).
//
// The lock is an open-file-description lock (fcntl F_OFD_SETLK on the whole file). It belongs to
// the open file, not to the process, so a second open in this very process conflicts as a second
// process would, and the kernel drops it when the process ends, however it ends. Whether anyone
// holds it is read from the kernel's list (fileLockHeld), never by opening the file.
#pragma once

#include <string>

namespace platform {

enum class LockResult {
    Taken,
    HeldElsewhere, // another open of the file holds the lock
    Unavailable,   // the lock file cannot be opened or created (no folder, no right to write)
};

class LockFile {
  public:
    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Takes the lock on the file at path, creating the file when it is missing. Never waits.
    LockResult take(const std::string &path);
    // Gives the lock up and leaves the file: removing it would let a second process lock a
    // different file of the same name. Safe to call when nothing is held.
    void release();
    bool held() const;

  private:
    int fd_ = -1;
};

} // namespace platform
