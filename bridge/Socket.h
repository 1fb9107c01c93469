// The few socket operations an exchange needs. SocketPosix.cpp and SocketWin.cpp implement them;
// CMake picks one, so the exchange itself is written once.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mbr {

// Starts the platform's socket layer for the length of one export call and stops it again, so
// repeated calls do not pile up registrations.
class SocketLayer {
  public:
    SocketLayer();
    ~SocketLayer();
    SocketLayer(const SocketLayer &) = delete;
    SocketLayer &operator=(const SocketLayer &) = delete;

    bool started() const { return started_; }

  private:
    bool started_ = false;
};

// The IPv4 address of host (network byte order): a dotted address first, else a name lookup.
std::optional<std::uint32_t> resolveIPv4(const char *host);

// One IPv4 stream socket, closed on destruction.
class TcpSocket {
  public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket &) = delete;
    TcpSocket &operator=(const TcpSocket &) = delete;

    bool valid() const;
    // False when refused, failed, or not accepted within limit.
    bool connectTo(std::uint32_t address, std::uint16_t port, std::chrono::milliseconds limit);
    // One send call; false when it fails.
    bool sendText(std::string_view bytes);
    // Bytes received into chunk; 0 when the peer closed; -1 on an error or when nothing arrived
    // within silence.
    int receive(char *chunk, int size, std::chrono::milliseconds silence);
    void shutdownBoth();

  private:
    std::intptr_t handle_;
};

} // namespace mbr
