// Windows Sockets 1.1 for the exchange (winsock.h, wsock32).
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

bool setBlocking(SOCKET s, bool blocking) {
    u_long nonBlocking = blocking ? 0 : 1;
    return ioctlsocket(s, FIONBIO, &nonBlocking) == 0;
}

} // namespace

SocketLayer::SocketLayer() {
    WSADATA data;
    started_ = WSAStartup(0x0101, &data) == 0;
}

SocketLayer::~SocketLayer() {
    if (started_)
        WSACleanup();
}

std::optional<std::uint32_t> resolveIPv4(const char *host) {
    if (const unsigned long dotted = inet_addr(host); dotted != INADDR_NONE)
        return static_cast<std::uint32_t>(dotted);
    // Windows keeps gethostbyname's result per thread, so this is safe on any thread.
    const hostent *entry = gethostbyname(host);
    if (!entry || entry->h_addrtype != AF_INET || !entry->h_addr_list[0])
        return std::nullopt;
    return *reinterpret_cast<const std::uint32_t *>(entry->h_addr_list[0]);
}

TcpSocket::TcpSocket() : handle_(static_cast<std::intptr_t>(socket(AF_INET, SOCK_STREAM, 0))) {}

TcpSocket::~TcpSocket() {
    if (valid())
        closesocket(asSocket(handle_));
}

bool TcpSocket::valid() const {
    return asSocket(handle_) != INVALID_SOCKET;
}

bool TcpSocket::connectTo(std::uint32_t address, std::uint16_t port, std::chrono::milliseconds limit) {
    const SOCKET s = asSocket(handle_);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (!setBlocking(s, false))
        return false;
    if (connect(s, reinterpret_cast<sockaddr *>(&peer), sizeof peer) != 0) {
        if (WSAGetLastError() != WSAEWOULDBLOCK)
            return false;
        fd_set writable, failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(s, &writable);
        FD_SET(s, &failed);
        timeval wait = asTimeval(limit);
        if (select(0, nullptr, &writable, &failed, &wait) <= 0 || !FD_ISSET(s, &writable))
            return false;
    }
    return setBlocking(s, true);
}

bool TcpSocket::sendText(std::string_view bytes) {
    return send(asSocket(handle_), bytes.data(), static_cast<int>(bytes.size()), 0) != SOCKET_ERROR;
}

int TcpSocket::receive(char *chunk, int size, std::chrono::milliseconds silence) {
    const SOCKET s = asSocket(handle_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s, &readable);
    timeval wait = asTimeval(silence);
    if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
        return -1;
    const int got = recv(s, chunk, size, 0);
    return got == SOCKET_ERROR ? -1 : got;
}

void TcpSocket::shutdownBoth() {
    shutdown(asSocket(handle_), 2);
}

} // namespace mbr
