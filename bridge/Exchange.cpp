// The exchange: connect, send once, read until the reply is complete, the peer falls silent or
// the exchange runs out of time.
#include "Exchange.h"

#include "Socket.h"

#include <algorithm>

namespace mbr {
namespace {

constexpr int ChunkSize = 10000;

// A chunk counts up to its first NUL: mascot hosts end their reply with one.
void appendChunk(std::string &reply, std::string_view chunk) {
    chunk = chunk.substr(0, chunk.find('\0'));
    reply.append(chunk.substr(0, ReplyLimit - reply.size()));
}

// Cuts the reply after its first empty line, once that has arrived, and tells whether it did.
// Only the bytes from oldSize on are new, so the search starts where they could end one.
bool cutAfterFirstEmptyLine(std::string &reply, std::size_t oldSize) {
    std::size_t end = std::string::npos;
    if (reply.starts_with("\r\n"))
        end = 2;
    else if (const std::size_t blank = reply.find("\r\n\r\n", oldSize < 3 ? 0 : oldSize - 3);
             blank != std::string::npos)
        end = blank + 4;
    if (end == std::string::npos)
        return false;
    reply.resize(end);
    return true;
}

// Each wait lasts until the peer's silence or the whole exchange runs out, whichever is first.
Deadline nextWait(Deadline exchangeEnd) {
    return std::min(std::chrono::steady_clock::now() + WaitLimit, exchangeEnd);
}

std::string receiveReply(TcpSocket &socket, ReplyEnd end, Deadline exchangeEnd) {
    std::string reply;
    char chunk[ChunkSize];
    while (reply.size() < ReplyLimit) {
        const int got = socket.receive(chunk, ChunkSize, nextWait(exchangeEnd));
        if (got <= 0)
            break;
        const std::size_t oldSize = reply.size();
        appendChunk(reply, std::string_view(chunk, static_cast<std::size_t>(got)));
        if (end == ReplyEnd::EmptyLine && cutAfterFirstEmptyLine(reply, oldSize))
            break;
    }
    return reply;
}

} // namespace

std::string exchange(const char *host, std::uint16_t port, std::string_view request, ReplyEnd end) {
    const Deadline exchangeEnd = std::chrono::steady_clock::now() + ExchangeLimit;
    if (!host || !*host)
        host = "127.0.0.1";
    std::string wire(request);
    wire += "\r\n\r\n";

    TcpSocket socket;
    if (!socket.valid())
        return "Error:Invalid Socket";
    const auto address = resolveIPv4(host);
    if (!address)
        return "Error:DNS Failure";
    if (!socket.connectTo(*address, port, nextWait(exchangeEnd)))
        return "Error:Server Connection Failure";
    if (!socket.sendText(wire, nextWait(exchangeEnd))) {
        socket.shutdownBoth();
        return "Error:Transmit Failure";
    }
    std::string reply = receiveReply(socket, end, exchangeEnd);
    socket.shutdownBoth();
    return reply;
}

} // namespace mbr
