// A named mutex shared between processes of the same user: the single-instance guard of the
// program and the "is the outside program running?" checks of the bridge library. Free of Qt so
// the bridge library can use it.
//
// On POSIX systems a named mutex NAME is the file "NAME.lock" in the per-user runtime folder
// ($XDG_RUNTIME_DIR, else /tmp/runtime-<uid>); it exists while some process holds the LockFile
// lock on that file, or any other lock (lockf, flock) that outside programs and test doubles take.
#pragma once

#ifndef _WIN32
#include "LockFile.h"
#endif

#include <string>

namespace platform {

class NamedMutex {
  public:
    NamedMutex() = default;
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    // True when some process (this one included) holds the mutex NAME. Never takes it.
    static bool exists(const std::string &name);

    // Takes the mutex NAME for this object. False when another holder has it already.
    bool create(const std::string &name);

    // Gives the mutex up; safe to call when nothing is held.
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
