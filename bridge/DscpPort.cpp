/*
 * Supplies the DSCP port from the library header's constant, fixed at compile time.
 */
#include "DscpPort.h"

#include "mbrlink.h"

namespace mbr {

std::uint16_t dscpPort() {
    return MBRLINK_DSCP_PORT;
}

} // namespace mbr
