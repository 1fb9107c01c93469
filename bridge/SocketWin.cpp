// Windows Sockets 1.1 for the exchange (winsock.h, wsock32). The socket is non-blocking from
// the start, so that every wait is a select with a deadline.
#include "Socket.h"

#include <winsock.h>

namespace mbr {
namespace {

SOCKET asSocket(std::intptr_t handle) {
    return static_cast<SOCKET>(handle);
}

timeval asTimeval(std::chrono::milliseconds limit) {
    timeval t{};
    t.tv_sec = static_cast<long>(limit.count() / 1000);
    t.tv_usec = static_cast<long>(limit.count() % 1000 * 1000);
    return t;
}

// True when s became writable (or, with readable, readable) before the deadline.
bool waitFor(SOCKET s, bool readable, Deadline deadline) {
    fd_set ready, failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(s, &ready);
    FD_SET(s, &failed);
    timeval wait = asTimeval(timeLeft(deadline));
    if (select(0, readable ? &ready : nullptr, readable ? nullptr : &ready, &failed, &wait) <= 0)
        return false;
    return FD_ISSET(s, &ready);
}

} // namespace

// Never paired with WSACleanup: the count of starts is the process's to keep, and a clean-up
// here would stop the layer under a caller that started it through mbrlink_Init.
bool startSocketLayer() {
    WSADATA data;
    return WSAStartup(0x0101, &data) == 0;
}

std::optional<std::uint32_t> resolveIPv4(const char *host, Deadline) {
    if (const unsigned long dotted = inet_addr(host); dotted != INADDR_NONE)
        return static_cast<std::uint32_t>(dotted);
    // Windows keeps gethostbyname's result per thread, so this is safe on any thread.
    const hostent *entry = gethostbyname(host);
    if (!entry || entry->h_addrtype != AF_INET || !entry->h_addr_list[0])
        return std::nullopt;
    return *reinterpret_cast<const std::uint32_t *>(entry->h_addr_list[0]);
}

// A socket that cannot be made non-blocking could wait without bound, so it counts as not made.
TcpSocket::TcpSocket() : handle_(static_cast<std::intptr_t>(socket(AF_INET, SOCK_STREAM, 0))) {
    u_long nonBlocking = 1;
    if (valid() && ioctlsocket(asSocket(handle_), FIONBIO, &nonBlocking) != 0) {
        closesocket(asSocket(handle_));
        handle_ = static_cast<std::intptr_t>(INVALID_SOCKET);
    }
}

TcpSocket::~TcpSocket() {
    if (valid())
        closesocket(asSocket(handle_));
}

bool TcpSocket::valid() const {
    return asSocket(handle_) != INVALID_SOCKET;
}

bool TcpSocket::connectTo(std::uint32_t address, std::uint16_t port, Deadline deadline) {
    const SOCKET s = asSocket(handle_);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (connect(s, reinterpret_cast<sockaddr *>(&peer), sizeof peer) == 0)
        return true;
    // A refused connection shows in the failed set, not as writable.
    return WSAGetLastError() == WSAEWOULDBLOCK && waitFor(s, false, deadline);
}

bool TcpSocket::sendText(std::string_view bytes, Deadline deadline) {
    const SOCKET s = asSocket(handle_);
    while (!bytes.empty()) {
        const int sent = send(s, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent != SOCKET_ERROR)
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        else if (WSAGetLastError() != WSAEWOULDBLOCK || !waitFor(s, false, deadline))
            return false;
    }
    return true;
}

int TcpSocket::receive(char *chunk, int size, Deadline deadline) {
    const SOCKET s = asSocket(handle_);
    while (waitFor(s, true, deadline)) {
        const int got = recv(s, chunk, size, 0);
        if (got != SOCKET_ERROR)
            return got;
        if (WSAGetLastError() != WSAEWOULDBLOCK)
            return -1;
    }
    return -1;
}

void TcpSocket::shutdownBoth() {
    shutdown(asSocket(handle_), 2);
}

} // namespace mbr
