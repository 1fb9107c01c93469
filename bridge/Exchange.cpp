// The exchange: connect, send once, read until the peer closes or falls silent.
#include "Exchange.h"

#include "Socket.h"

namespace mbr {
namespace {

constexpr int ChunkSize = 10000;

// A chunk counts up to its first NUL: mascot hosts end their reply with one.
void appendChunk(std::string &reply, std::string_view chunk) {
    chunk = chunk.substr(0, chunk.find('\0'));
    reply.append(chunk.substr(0, ReplyLimit - reply.size()));
}

std::string receiveReply(TcpSocket &socket) {
    std::string reply;
    char chunk[ChunkSize];
    while (reply.size() < ReplyLimit) {
        const int got = socket.receive(chunk, ChunkSize, WaitLimit);
        if (got <= 0)
            break;
        appendChunk(reply, std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    return reply;
}

} // namespace

std::string exchange(const char *host, std::uint16_t port, std::string_view request) {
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
    if (!socket.connectTo(*address, port, WaitLimit))
        return "Error:Server Connection Failure";
    if (!socket.sendText(wire)) {
        socket.shutdownBoth();
        return "Error:Transmit Failure";
    }
    std::string reply = receiveReply(socket);
    socket.shutdownBoth();
    return reply;
}

} // namespace mbr
