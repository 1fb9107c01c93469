// Test double for the outside programs, on real loopback TCP.
#include "FakePeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int PollStepMs = 20;

bool readable(int fd, int waitMs) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, waitMs) > 0;
}

int listenOn(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
        close(fd);
        throw std::runtime_error("fake peer cannot listen on port " + std::to_string(port));
    }
    return fd;
}

std::uint16_t boundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    return ntohs(address.sin_port);
}

// Reads up to the blank line that ends every request, and on while more is already waiting:
// the library sends a request in one piece, so nothing trails behind on loopback.
std::string readRequest(int fd) {
    std::string request;
    char chunk[4096];
    while (readable(fd, 1000)) {
        const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            break;
        request.append(chunk, static_cast<std::size_t>(got));
        if (request.ends_with("\r\n\r\n") && !readable(fd, 0))
            break;
    }
    return request;
}

// False when the client stopped reading, as the buffer bound makes it do.
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

FakePeer::FakePeer(std::initializer_list<const char *> mutexNames, Responder responder)
    : responder_(std::move(responder)), listener_(listenOn(0)), port_(boundPort(listener_)) {
    for (const char *name : mutexNames) {
        mutexes_.push_back(std::make_unique<platform::NamedMutex>());
        if (!mutexes_.back()->create(name))
            throw std::runtime_error(std::string("fake peer cannot hold mutex ") + name);
    }
    thread_ = std::thread([this] { serve(); });
}

FakePeer::~FakePeer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::vector<std::string> FakePeer::requests() const {
    std::lock_guard guard(lock_);
    return requests_;
}

void FakePeer::serve() {
    while (!stopping_) {
        if (!readable(listener_, PollStepMs))
            continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        answer(connection);
        close(connection);
    }
}

void FakePeer::answer(int connection) {
    const std::string request = readRequest(connection);
    {
        std::lock_guard guard(lock_);
        requests_.push_back(request);
    }
    const PeerReply reply = responder_(request);
    if (reply.pauseBeforeEachByte.count() == 0)
        sendAll(connection, reply.bytes);
    else
        dribble(connection, reply.bytes, reply.pauseBeforeEachByte);
    if (reply.close == PeerClose::Never) {
        char drain[256];
        while (!stopping_)
            if (readable(connection, PollStepMs) && recv(connection, drain, sizeof drain, 0) <= 0)
                break;
    }
}

// Waits out each pause on the connection, so a client that goes (and so makes it readable)
// ends the dribble at once.
void FakePeer::dribble(int connection, std::string_view bytes, std::chrono::milliseconds pause) {
    for (std::size_t i = 0; i < bytes.size() && !stopping_; ++i)
        if (readable(connection, static_cast<int>(pause.count())) || !sendAll(connection, bytes.substr(i, 1)))
            return;
}

std::uint16_t unusedPort() {
    const int fd = listenOn(0);
    const std::uint16_t port = boundPort(fd);
    close(fd);
    return port;
}
