// One request and its reply over TCP: the part every export shares.
#pragma once

#include "Reply.h"
#include "Socket.h"
#include "mbrlink.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mbr {

// The program calls from its only GUI thread, so a slow peer must not freeze it. Two seconds
// covers a busy mascot host on the same machine several times over and still reads to the user
// as a short pause rather than a hang. It bounds the name lookup, the connect, the send and every
// silence once the reply has begun.
inline constexpr std::chrono::milliseconds WaitLimit{2000};

// A peer that trickles its reply is never silent for long, so the whole exchange (lookup,
// connect, send and receive together) has a bound of its own; what has arrived by then is the
// reply. It is also all the time a peer has to begin its reply.
inline constexpr std::chrono::milliseconds ExchangeLimit{5000};

// The reply must fit the caller's buffer together with its NUL; the rest is cut.
inline constexpr std::size_t ReplyLimit = MBRLINK_OUTPUT_SIZE - 1;

// Finds the IPv4 address of a host name by the deadline (resolveIPv4 unless a test gives another).
using Resolver = std::optional<std::uint32_t> (*)(const char *host, Deadline deadline);

// Sends request plus CR LF CR LF to host:port and returns the reply, or one of the failure
// texts "Error:DNS Failure" and the like. The socket layer must be started.
std::string exchange(const char *host, std::uint16_t port, std::string_view request, ReplyEnd end,
                     Resolver resolve = resolveIPv4);

} // namespace mbr
