// The moments the wall clock is set rather than run on (by hand, by time synchronisation, and on
// Linux also after the machine slept): a timer that counts on the steady clock does not notice them.
#pragma once

namespace platform {

class WallClockJumps {
  public:
    WallClockJumps();
    ~WallClockJumps();
    WallClockJumps(const WallClockJumps &) = delete;
    WallClockJumps &operator=(const WallClockJumps &) = delete;

    // Becomes readable once the wall clock has been set; -1 where the system cannot tell.
    int descriptor() const { return fd_; }
    // Once the descriptor was readable: clears it and watches for the next setting.
    void rearm();

  private:
    int fd_ = -1;
};

} // namespace platform
