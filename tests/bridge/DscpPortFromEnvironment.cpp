// The test twin's DSCP port: the port of the test's stand-in for ZMemo, which FakeZMemo puts into
// the environment for its life. Without a stand-in it is port 0, where nothing can listen: a ZMemo
// (or anything else) on the machine's real port never answers a test that expects no ZMemo.
#include "DscpPort.h"
#include "fakes/FakeZMemo.h"

#include <cstdlib>
#include <string>

namespace mbr {

std::uint16_t dscpPort() {
    const char *port = std::getenv(FakeZMemo::PortVariable);
    return port && *port ? static_cast<std::uint16_t>(std::stoul(port)) : 0;
}

} // namespace mbr
