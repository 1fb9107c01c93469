// POSIX sockets for the exchange.
#include "Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mbr {
namespace {

int waitFor(int fd, short events, std::chrono::milliseconds limit) {
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = poll(&entry, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    return ready;
}

bool setBlocking(int fd, bool blocking) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

} // namespace

SocketLayer::SocketLayer() : started_(true) {}
SocketLayer::~SocketLayer() = default;

std::optional<std::uint32_t> resolveIPv4(const char *host) {
    if (const in_addr_t dotted = inet_addr(host); dotted != INADDR_NONE)
        return dotted;
    // getaddrinfo rather than gethostbyname: the exports may run on several threads at once.
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    const std::uint32_t address = reinterpret_cast<sockaddr_in *>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

TcpSocket::TcpSocket() : handle_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}

TcpSocket::~TcpSocket() {
    if (valid())
        close(static_cast<int>(handle_));
}

bool TcpSocket::valid() const {
    return handle_ >= 0;
}

bool TcpSocket::connectTo(std::uint32_t address, std::uint16_t port, std::chrono::milliseconds limit) {
    const int fd = static_cast<int>(handle_);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (!setBlocking(fd, false))
        return false;
    if (connect(fd, reinterpret_cast<sockaddr *>(&peer), sizeof peer) != 0) {
        if (errno != EINPROGRESS || waitFor(fd, POLLOUT, limit) <= 0)
            return false;
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return false;
    }
    return setBlocking(fd, true);
}

bool TcpSocket::sendText(std::string_view bytes) {
    // MSG_NOSIGNAL: a peer that has gone away must not end the caller's process with SIGPIPE.
    return send(static_cast<int>(handle_), bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

int TcpSocket::receive(char *chunk, int size, std::chrono::milliseconds silence) {
    const int fd = static_cast<int>(handle_);
    if (waitFor(fd, POLLIN, silence) <= 0)
        return -1;
    ssize_t got;
    do {
        got = recv(fd, chunk, static_cast<size_t>(size), 0);
    } while (got < 0 && errno == EINTR);
    return static_cast<int>(got);
}

void TcpSocket::shutdownBoth() {
    shutdown(static_cast<int>(handle_), SHUT_RDWR);
}

} // namespace mbr
