/*
 * Hands out the limits as ExchangeLimits' own member defaults, unchanged.
 */
#include "ExchangeLimits.h"

namespace mbr {

ExchangeLimits exchangeLimits() {
    return {};
}

} // namespace mbr
