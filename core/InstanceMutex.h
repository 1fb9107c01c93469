// The single-instance guard: the named mutex "norvaneMutex", held from start-up to the end.
#pragma once

#include "core/platform/NamedMutex.h"

class InstanceMutex {
  public:
    // True when no other instance runs; this process then holds the mutex.
    bool TakeInstanceMutex() { return mutex_.create("norvaneMutex"); }
    // Safe to call when nothing is held.
    void FreeInstanceMutex() { mutex_.release(); }

  private:
    platform::NamedMutex mutex_;
};
