// Shorter waits for the test twin of mbrlink while this object lives, so that a test of a peer
// that hangs or trickles waits fractions of a second instead of the shipped two and five.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

class ShortBridgeLimits {
  public:
    // Read by the twin only (tests/bridge/ExchangeLimitsFromEnvironment.cpp).
    static constexpr const char *SilenceVariable = "NORVANE_TEST_BRIDGE_SILENCE_MS";
    static constexpr const char *WholeVariable = "NORVANE_TEST_BRIDGE_WHOLE_MS";

    ShortBridgeLimits(std::chrono::milliseconds silence, std::chrono::milliseconds whole) {
        setenv(SilenceVariable, std::to_string(silence.count()).c_str(), 1);
        setenv(WholeVariable, std::to_string(whole.count()).c_str(), 1);
    }
    ~ShortBridgeLimits() {
        unsetenv(SilenceVariable);
        unsetenv(WholeVariable);
    }
    ShortBridgeLimits(const ShortBridgeLimits &) = delete;
    ShortBridgeLimits &operator=(const ShortBridgeLimits &) = delete;
};
