// A case of a parameterised test that carries its own name: INSTANTIATE_TEST_SUITE_P names each
// test after it (caseName), and gtest prints the name wherever it would print the case, in place
// of the case's raw bytes.
#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace cases {

struct NamedCase {
    const char *name;
};

// Found through the case's base class; more constrained than gtest's own printer, so it wins.
template <std::derived_from<NamedCase> Case> void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

inline constexpr auto caseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace cases

using cases::caseName;
using cases::NamedCase;
