// The exchange: connect, send once, read until the reply is complete, the peer falls silent or
// the exchange runs out of time.
#include "Exchange.h"

#include <algorithm>

namespace mbr {
namespace {

constexpr int ChunkSize = 10000;

// Each wait lasts until the peer's silence or the whole exchange runs out, whichever is first.
Deadline nextWait(std::chrono::milliseconds silence, Deadline exchangeEnd) {
    return std::min(std::chrono::steady_clock::now() + silence, exchangeEnd);
}

// Silence counts from the first byte on: until then the peer may still be getting to the
// request (a busy host, a loaded machine), and only the whole exchange's bound applies.
std::string receiveReply(TcpSocket &socket, ReplyEnd end, std::chrono::milliseconds silence,
                         Deadline exchangeEnd) {
    Reply reply(end, ReplyLimit);
    char chunk[ChunkSize];
    for (bool begun = false;; begun = true) {
        const int got =
            socket.receive(chunk, ChunkSize, begun ? nextWait(silence, exchangeEnd) : exchangeEnd);
        if (got <= 0 || reply.add(std::string_view(chunk, static_cast<std::size_t>(got))))
            break;
    }
    return reply.text();
}

} // namespace

std::string exchange(const char *host, std::uint16_t port, std::string_view request, ReplyEnd end,
                     Resolver resolve, ExchangeLimits limits) {
    const Deadline exchangeEnd = std::chrono::steady_clock::now() + limits.whole;
    if (!host || !*host)
        host = "127.0.0.1";
    std::string wire(request);
    wire += "\r\n\r\n";

    TcpSocket socket;
    if (!socket.valid())
        return "Error:Invalid Socket";
    const auto address = resolve(host, nextWait(limits.silence, exchangeEnd));
    if (!address)
        return "Error:DNS Failure";
    if (!socket.connectTo(*address, port, nextWait(limits.silence, exchangeEnd)))
        return "Error:Server Connection Failure";
    if (!socket.sendText(wire, nextWait(limits.silence, exchangeEnd))) {
        socket.shutdownBoth();
        return "Error:Transmit Failure";
    }
    std::string reply = receiveReply(socket, end, limits.silence, exchangeEnd);
    socket.shutdownBoth();
    return reply;
}

} // namespace mbr
