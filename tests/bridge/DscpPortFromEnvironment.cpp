// The test twin's DSCP port: the port of the test's stand-in for ZMemo, which FakeZMemo puts into
// the environment for its life; the real port when none is set.
#include "DscpPort.h"
#include "fakes/FakeZMemo.h"
#include "mbrlink.h"

#include <cstdlib>
#include <string>

namespace mbr {

std::uint16_t dscpPort() {
    const char *port = std::getenv(FakeZMemo::PortVariable);
    return port && *port ? static_cast<std::uint16_t>(std::stoul(port)) : MBRLINK_DSCP_PORT;
}

} // namespace mbr
