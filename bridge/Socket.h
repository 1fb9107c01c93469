// The few socket operations an exchange needs. SocketPosix.cpp and SocketWin.cpp implement them;
// CMake picks one, so the exchange itself is written once.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mbr {

using Deadline = std::chrono::steady_clock::time_point;

// What is left of the time until deadline, in the whole milliseconds that poll and select take;
// never negative.
inline std::chrono::milliseconds timeLeft(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds::zero());
}

// Starts the platform's socket layer for the caller. It is started on every call and never
// stopped: a caller that started it through mbrlink_Init goes on using it.
bool startSocketLayer();

// The IPv4 address of host (network byte order): a dotted address first, else a name lookup that
// is given up at the deadline (on POSIX systems; Windows Sockets 1.1 has no lookup that can be
// given up).
std::optional<std::uint32_t> resolveIPv4(const char *host, Deadline deadline);

// One IPv4 stream socket, closed on destruction. It never blocks beyond the deadline given.
class TcpSocket {
  public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket &) = delete;
    TcpSocket &operator=(const TcpSocket &) = delete;

    bool valid() const;
    // False when refused, failed, or not accepted by the deadline.
    bool connectTo(std::uint32_t address, std::uint16_t port, Deadline deadline);
    // False when sending fails or the peer has not taken every byte by the deadline.
    bool sendText(std::string_view bytes, Deadline deadline);
    // Bytes received into chunk; 0 when the peer closed; -1 on an error or when nothing arrived
    // by the deadline.
    int receive(char *chunk, int size, Deadline deadline);
    void shutdownBoth();

  private:
    std::intptr_t handle_;
};

} // namespace mbr
