// The stand-in for ZMemo: a FakePeer on a free port that the test twin of mbrlink is told about
// while the stand-in lives, so that no two test runs on one machine compete for port 21923.
#pragma once

#include "FakePeer.h"

#include <cstdlib>
#include <string>

class FakeZMemo : public FakePeer {
  public:
    // Read by the twin only (tests/bridge/DscpPortFromEnvironment.cpp); the shipped library
    // always uses 21923.
    static constexpr const char *PortVariable = "NORVANE_TEST_DSCP_PORT";

    FakeZMemo(std::initializer_list<const char *> mutexNames, Responder responder)
        : FakePeer(mutexNames, std::move(responder)) {
        setenv(PortVariable, std::to_string(port()).c_str(), 1);
    }
    ~FakeZMemo() { unsetenv(PortVariable); }
};
