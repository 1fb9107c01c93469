// One request and its reply over TCP: the part every export shares.
#pragma once

#include "ExchangeLimits.h"
#include "Reply.h"
#include "Socket.h"
#include "mbrlink.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mbr {

// The reply must fit the caller's buffer together with its NUL; the rest is cut.
inline constexpr std::size_t ReplyLimit = MBRLINK_OUTPUT_SIZE - 1;

// Finds the IPv4 address of a host name by the deadline (resolveIPv4 unless a test gives another).
using Resolver = std::optional<std::uint32_t> (*)(const char *host, Deadline deadline);

// Sends request plus CR LF CR LF to host:port within limits and returns the reply, or one of the failure
// texts "Error:DNS Failure" and the like. The socket layer must be started.
std::string exchange(const char *host, std::uint16_t port, std::string_view request, ReplyEnd end,
                     Resolver resolve = resolveIPv4, ExchangeLimits limits = {});

} // namespace mbr
