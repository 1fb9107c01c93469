// One request and its reply over TCP: the part every export shares.
#pragma once

#include "mbrlink.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace mbr {

// The program calls from its only GUI thread, so a silent peer must not freeze it. Two seconds
// covers a busy mascot host on the same machine several times over and still reads to the user
// as a short pause rather than a hang. It bounds the connect and every silence while receiving.
inline constexpr std::chrono::milliseconds WaitLimit{2000};

// The reply must fit the caller's buffer together with its NUL; the rest is cut.
inline constexpr std::size_t ReplyLimit = MBRLINK_OUTPUT_SIZE - 1;

// Sends request plus CR LF CR LF to host:port and returns the reply, or one of the failure
// texts "Error:DNS Failure" and the like. The socket layer must be started.
std::string exchange(const char *host, std::uint16_t port, std::string_view request);

} // namespace mbr
