// How long a peer may keep the caller of an exchange waiting. The shipped library keeps the
// values below (ExchangeLimits.cpp); a twin that only the tests build takes shorter ones from the
// environment, so that no test waits seconds on a peer that is meant to hang.
#pragma once

#include <chrono>

namespace mbr {

struct ExchangeLimits {
    // The program once called from its only GUI thread, so a slow peer must not freeze it. Two
    // seconds covers a busy mascot host on the same machine several times over and still reads to
    // the user as a short pause rather than a hang. It bounds the name lookup, the connect, the
    // send and every silence once the reply has begun.
    std::chrono::milliseconds silence{2000};
    // A peer that trickles its reply is never silent for long, so the whole exchange (lookup,
    // connect, send and receive together) has a bound of its own; what has arrived by then is the
    // reply. It is also all the time a peer has to begin its reply.
    std::chrono::milliseconds whole{5000};
};

ExchangeLimits exchangeLimits();

} // namespace mbr
