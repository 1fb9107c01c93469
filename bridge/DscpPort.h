// The port on which ZMemo listens for DSCP. The shipped library says 21923 (DscpPort.cpp); a
// twin of it that only the tests build says where their stand-in for ZMemo listens, so that
// two test runs on one machine never compete for one port.
#pragma once

#include <cstdint>

namespace mbr {

std::uint16_t dscpPort();

} // namespace mbr
