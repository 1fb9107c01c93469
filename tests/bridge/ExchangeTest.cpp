// The exchange inside mbrlink, with a resolver of the test's own in place of the machine's: the
// name lookup is bounded by the exchange's limits, and its answer is where the request goes.
#include "Exchange.h"
#include "fakes/FakePeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

mbr::Deadline givenDeadline;
std::string askedName;

std::optional<std::uint32_t> resolverThatFindsNothing(const char *host, mbr::Deadline deadline) {
    askedName = host;
    givenDeadline = deadline;
    return std::nullopt;
}

std::optional<std::uint32_t> resolverOfThisMachine(const char *host, mbr::Deadline) {
    askedName = host;
    return htonl(INADDR_LOOPBACK);
}

TEST(Exchange, ANameNotFoundByTheLookupsDeadlineIsADnsFailure) {
    FakePeer mascot({}, replyWith("OK"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mbr::exchange("mascot.invalid", mascot.port(), "X", mbr::ReplyEnd::EmptyLine,
                            resolverThatFindsNothing),
              "Error:DNS Failure");
    EXPECT_EQ(askedName, "mascot.invalid");
    EXPECT_GT(givenDeadline, start);
    EXPECT_LE(givenDeadline, std::chrono::steady_clock::now() + mbr::ExchangeLimits{}.silence)
        << "no longer than any other wait";
    EXPECT_TRUE(mascot.requests().empty());
}

TEST(Exchange, TheLookupsAddressIsWhereTheRequestGoes) {
    FakePeer mascot({}, replyWith("SSTP/1.4 200 OK\r\n\r\n"));
    EXPECT_EQ(
        mbr::exchange("mascot.example", mascot.port(), "X", mbr::ReplyEnd::EmptyLine, resolverOfThisMachine),
        "SSTP/1.4 200 OK\r\n\r\n");
    EXPECT_EQ(askedName, "mascot.example");
    EXPECT_EQ(mascot.requests(), std::vector<std::string>{"X\r\n\r\n"});
}

// A dotted address needs no lookup, so none is started that could wait.
TEST(Exchange, ADottedAddressIsTakenAsItStands) {
    const auto address = mbr::resolveIPv4("127.0.0.1", std::chrono::steady_clock::now());
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, htonl(INADDR_LOOPBACK));
}

} // namespace
