// An exclusive lock on a data folder for the life of the program, so that two processes never
// share one folder, whatever else (another runtime folder, another session) tells them apart.
// Free of Qt, like every platform layer here.
//
// The lock is the lock file itself: a LockFile on POSIX systems, on Windows the file opened with
// no sharing. The file stays when the lock is given up; removing it would let a second process
// lock a different file of the same name.
#pragma once

#include "LockFile.h"

#include <filesystem>

namespace platform {

class FolderLock {
  public:
    using Result = LockResult;

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock on lockFile, creating the file when it is missing.
    Result take(const std::filesystem::path &lockFile);
    // Gives the lock up; safe to call when nothing is held.
    void release();
    bool held() const;

  private:
#ifdef _WIN32
    void *handle_ = nullptr;
#else
    LockFile lock_;
#endif
};

} // namespace platform
