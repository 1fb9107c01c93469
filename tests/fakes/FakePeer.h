// A stand-in for ZMemo or a desktop-mascot host: listens on 127.0.0.1, holds the outside
// program's named mutex, records the exact bytes of every request and answers as told.
#pragma once

#include "core/platform/NamedMutex.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

enum class PeerClose {
    AfterReply, // as real hosts do
    Never,      // keeps the connection open until the client goes
};

struct PeerReply {
    std::string bytes;
    PeerClose close = PeerClose::AfterReply;
    // When set, the bytes go one at a time, each after this pause: a peer on a stalled line.
    std::chrono::milliseconds pauseBeforeEachByte{0};
};

class FakePeer {
  public:
    using Responder = std::function<PeerReply(const std::string &request)>;

    // Listens on a port that the system picks free; mutexNames are held for the peer's life.
    FakePeer(std::initializer_list<const char *> mutexNames, Responder responder);
    ~FakePeer();
    FakePeer(const FakePeer &) = delete;
    FakePeer &operator=(const FakePeer &) = delete;

    std::uint16_t port() const { return port_; }
    // One entry per connection, in order.
    std::vector<std::string> requests() const;

  private:
    void serve();
    void answer(int connection);
    void dribble(int connection, std::string_view bytes, std::chrono::milliseconds pause);

    std::vector<std::unique_ptr<platform::NamedMutex>> mutexes_;
    Responder responder_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex lock_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A peer answering every request with the same reply.
inline FakePeer::Responder replyWith(std::string bytes, PeerClose close = PeerClose::AfterReply) {
    return [bytes = std::move(bytes), close](const std::string &) { return PeerReply{bytes, close}; };
}

// A port on 127.0.0.1 on which nothing listens (free a moment ago).
std::uint16_t unusedPort();
