// POSIX sockets for the exchange. The socket is non-blocking from the start, so that every
// wait is a poll with a deadline.
#include "Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <ctime>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace mbr {
namespace {

// True when events came before the deadline.
bool waitFor(int fd, short events, Deadline deadline) {
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = poll(&entry, 1, static_cast<int>(timeLeft(deadline).count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

timespec asTimespec(std::chrono::milliseconds wait) {
    return {static_cast<time_t>(wait.count() / 1000), static_cast<long>(wait.count() % 1000 * 1000000)};
}

// One name lookup with everything the C library reads while it runs.
struct Lookup {
    explicit Lookup(const char *host) : name(host) {
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        request.ar_name = name.c_str();
        request.ar_request = &hints;
    }
    Lookup(const Lookup &) = delete;
    Lookup &operator=(const Lookup &) = delete;

    std::string name;
    addrinfo hints{};
    gaicb request{};
};

bool worthRetrying() {
    return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

bool startSocketLayer() {
    return true;
}

// The lookup runs in the C library's own helper thread (getaddrinfo_a), so the caller can give
// it up at the deadline: a resolver that never answers, as on a machine that is offline, must not
// hold the caller beyond the exchange's bound. A lookup given up while the helper still works on
// it keeps its memory, which the helper goes on using.
std::optional<std::uint32_t> resolveIPv4(const char *host, Deadline deadline) {
    if (const in_addr_t dotted = inet_addr(host); dotted != INADDR_NONE)
        return dotted;
    auto *lookup = new Lookup(host);
    gaicb *requests[] = {&lookup->request};
    if (getaddrinfo_a(GAI_NOWAIT, requests, 1, nullptr) != 0) {
        delete lookup;
        return std::nullopt;
    }
    while (gai_error(&lookup->request) == EAI_INPROGRESS && timeLeft(deadline).count() > 0) {
        const timespec wait = asTimespec(timeLeft(deadline));
        gai_suspend(requests, 1, &wait);
    }
    if (gai_error(&lookup->request) == EAI_INPROGRESS && gai_cancel(&lookup->request) == EAI_NOTCANCELED)
        return std::nullopt; // the helper thread still holds the lookup: it is left to it
    std::optional<std::uint32_t> address;
    if (gai_error(&lookup->request) == 0 && lookup->request.ar_result) {
        address = reinterpret_cast<sockaddr_in *>(lookup->request.ar_result->ai_addr)->sin_addr.s_addr;
        freeaddrinfo(lookup->request.ar_result);
    }
    delete lookup;
    return address;
}

TcpSocket::TcpSocket() : handle_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}

TcpSocket::~TcpSocket() {
    if (valid())
        close(static_cast<int>(handle_));
}

bool TcpSocket::valid() const {
    return handle_ >= 0;
}

bool TcpSocket::connectTo(std::uint32_t address, std::uint16_t port, Deadline deadline) {
    const int fd = static_cast<int>(handle_);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (connect(fd, reinterpret_cast<sockaddr *>(&peer), sizeof peer) == 0)
        return true;
    if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, deadline))
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool TcpSocket::sendText(std::string_view bytes, Deadline deadline) {
    const int fd = static_cast<int>(handle_);
    while (!bytes.empty()) {
        // A peer that takes a little now and then must not stretch the send past its deadline.
        if (timeLeft(deadline).count() == 0)
            return false;
        // MSG_NOSIGNAL: a peer that has gone away must not end the caller's process with SIGPIPE.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        else if (!worthRetrying() || !waitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

int TcpSocket::receive(char *chunk, int size, Deadline deadline) {
    const int fd = static_cast<int>(handle_);
    while (waitFor(fd, POLLIN, deadline)) {
        const ssize_t got = recv(fd, chunk, static_cast<size_t>(size), 0);
        if (got >= 0 || !worthRetrying())
            return static_cast<int>(got);
    }
    return -1;
}

void TcpSocket::shutdownBoth() {
    shutdown(static_cast<int>(handle_), SHUT_RDWR);
}

} // namespace mbr
