// The test twin's limits: the shipped ones, or shorter ones that a test set with ShortBridgeLimits.
#include "ExchangeLimits.h"
#include "fakes/ShortBridgeLimits.h"

#include <cstdlib>
#include <string>

namespace mbr {
namespace {

std::chrono::milliseconds fromEnvironment(const char *variable, std::chrono::milliseconds shipped) {
    const char *value = std::getenv(variable);
    return value && *value ? std::chrono::milliseconds(std::stol(value)) : shipped;
}

} // namespace

ExchangeLimits exchangeLimits() {
    const ExchangeLimits shipped;
    return {fromEnvironment(ShortBridgeLimits::SilenceVariable, shipped.silence),
            fromEnvironment(ShortBridgeLimits::WholeVariable, shipped.whole)};
}

} // namespace mbr
