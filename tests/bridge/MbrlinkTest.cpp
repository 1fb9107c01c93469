// The real libmbrlink over real loopback TCP, against fake outside programs.
#include "LoadedMbrlink.h"
#include "fakes/FakePeer.h"
#include "fakes/RuntimeFolder.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char Untouched = '\x5A';
constexpr std::size_t GuardBytes = 256;
const char *const ZMemoMutex = "TMemoManWndMutex";

class Mbrlink : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(lib.loaded()) << dlerror(); }

    char *out() { return buffer.data(); }
    std::string text() const { return buffer.data(); }
    bool untouched() const {
        return std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == Untouched; });
    }

    RuntimeFolder runtime;
    LoadedMbrlink lib;
    // The caller's 64,000 bytes plus a guard that no reply may reach.
    std::vector<char> buffer = std::vector<char>(MBRLINK_OUTPUT_SIZE + GuardBytes, Untouched);
};

using Strings = std::vector<std::string>;

TEST_F(Mbrlink, AnswersWithoutAPeer) {
    EXPECT_EQ(lib.Version(), 101);
    EXPECT_EQ(lib.Init(), 0);
    EXPECT_EQ(lib.CheckZMemo(), 0);
    EXPECT_EQ(lib.CheckUkagaka(), 0);
}

TEST_F(Mbrlink, ListSendsExactlyItsLineAndBlankLineToTheDscpPort) {
    FakePeer zmemo(MBRLINK_DSCP_PORT, {ZMemoMutex}, replyWith("200 OK\r\n"));
    EXPECT_EQ(lib.CheckZMemo(), 1);
    EXPECT_EQ(lib.GetList(nullptr, out()), 0);
    EXPECT_EQ(text(), "200 OK\r\n");
    EXPECT_EQ(zmemo.requests(), Strings{"LIST DSCP/1.2\r\n\r\n"});
}

TEST_F(Mbrlink, DscpRequestsArriveWithTheirLinesAndTwoLineEnds) {
    FakePeer zmemo(MBRLINK_DSCP_PORT, {ZMemoMutex}, replyWith("OK"));
    EXPECT_EQ(lib.Send("", "POST DSCP/1.1\r\nMessage: a\r\n", out()), 0);
    EXPECT_EQ(lib.SendNoInit("127.0.0.1", "X", out()), 0);
    EXPECT_EQ(lib.GetRep("localhost", "E1", "S1", "P1", out()), 0);
    EXPECT_EQ(lib.EndScript(nullptr, "E2", out()), 0);
    EXPECT_EQ(lib.LoadScript(nullptr, "E3", "S3", out()), 0);
    EXPECT_EQ(text(), "OK");
    EXPECT_EQ(zmemo.requests(),
              (Strings{
                  "POST DSCP/1.1\r\nMessage: a\r\n\r\n\r\n",
                  "X\r\n\r\n",
                  "PROPERTY DSCP/1.1\r\nTargetETag: E1\r\nTargetScript: S1\r\nPropertyName: P1\r\n\r\n",
                  "EXIT DSCP/1.3\r\nTargetETag: E2\r\n\r\n",
                  "LOAD DSCP/1.3\r\nTargetETag: E3\r\nScript: S3\r\n\r\n",
              }));
}

TEST_F(Mbrlink, NothingIsSentToALocalProgramThatIsNotRunning) {
    FakePeer zmemo(MBRLINK_DSCP_PORT, {}, replyWith("OK"));
    FakePeer mascot(0, {}, replyWith("OK"));
    for (const char *host : {static_cast<const char *>(nullptr), "", "127.0.0.1", "localhost"}) {
        EXPECT_EQ(lib.GetList(host, out()), 0);
        EXPECT_EQ(text(), "Error: ZMemo Is Not Alive");
        EXPECT_EQ(lib.Send(host, "X", out()), 0);
        EXPECT_EQ(text(), "Error: ZMemo Is Not Alive");
        EXPECT_EQ(lib.SstpSend(host, mascot.port(), "X", out()), 0);
        EXPECT_EQ(text(), "Error: Ukagaka Is Not Alive");
    }
    EXPECT_TRUE(zmemo.requests().empty());
    EXPECT_TRUE(mascot.requests().empty());
}

TEST_F(Mbrlink, EitherMascotMutexCountsAsARunningHost) {
    for (const char *name : {"sakura", "ssp"}) {
        FakePeer mascot(0, {name}, replyWith("SSTP/1.4 200 OK\r\n"));
        EXPECT_EQ(lib.CheckUkagaka(), 1) << name;
        EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "NOTIFY SSTP/1.1", out()), 0);
        EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\n") << name;
        EXPECT_EQ(mascot.requests(), Strings{"NOTIFY SSTP/1.1\r\n\r\n"}) << name;
    }
}

TEST_F(Mbrlink, UpperCaseLocalhostSkipsTheRunningCheckAndIsResolved) {
    FakePeer mascot(0, {}, replyWith("SSTP/1.4 200 OK\r\n"));
    EXPECT_EQ(lib.SstpSend("LOCALHOST", mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\n");
    EXPECT_EQ(mascot.requests().size(), 1u);
}

TEST_F(Mbrlink, ArgumentErrorsReturnTheirCodesWithoutConnectingOrWriting) {
    FakePeer zmemo(MBRLINK_DSCP_PORT, {ZMemoMutex}, replyWith("OK"));
    FakePeer mascot(0, {"ssp"}, replyWith("OK"));
    const std::vector<std::pair<int, std::function<int32_t(char *)>>> cases = {
        {-1, [&](char *o) { return lib.Send(nullptr, nullptr, o); }},
        {-1, [&](char *o) { return lib.Send(nullptr, "", o); }},
        {-1, [&](char *o) { return lib.SendNoInit(nullptr, "", o); }},
        {-1, [&](char *o) { return lib.SstpSend(nullptr, mascot.port(), "", o); }},
        {-2, [&](char *o) { return lib.GetRep(nullptr, "", "", "", o); }},
        {-3, [&](char *o) { return lib.GetRep(nullptr, "e", "", "", o); }},
        {-4, [&](char *o) { return lib.GetRep(nullptr, "e", "s", "", o); }},
        {-2, [&](char *o) { return lib.EndScript(nullptr, "", o); }},
        {-2, [&](char *o) { return lib.LoadScript(nullptr, "", "", o); }},
        {-5, [&](char *o) { return lib.LoadScript(nullptr, "e", "", o); }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].second(out()), cases[i].first) << "case " << i;
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(zmemo.requests().empty());
    EXPECT_TRUE(mascot.requests().empty());
}

TEST_F(Mbrlink, FailedExchangesAreReportedInTheOutputWithResultZero) {
    FakePeer mascot(0, {"sakura"}, replyWith("OK"));
    EXPECT_EQ(lib.SstpSend(nullptr, unusedPort(), "X", out()), 0);
    EXPECT_EQ(text(), "Error:Server Connection Failure");
    EXPECT_EQ(lib.SstpSend("no-such-host.invalid", mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "Error:DNS Failure");
    // Only the low 16 bits of the port count.
    EXPECT_EQ(lib.SstpSend(nullptr, 0x10000 + mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "OK");
}

TEST_F(Mbrlink, APeerClosingWithoutAReplyGivesAnEmptyText) {
    FakePeer mascot(0, {"ssp"}, replyWith(""));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(Mbrlink, AChunkCountsUpToItsFirstNul) {
    using namespace std::string_literals;
    FakePeer mascot(0, {"ssp"}, replyWith("SSTP/1.4 200 OK\r\nX-Sender: fake\r\n\r\n\0"s));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\nX-Sender: fake\r\n\r\n");

    FakePeer cut(0, {"sakura"}, replyWith("head\0tail"s));
    EXPECT_EQ(lib.SstpSend(nullptr, cut.port(), "X", out()), 0);
    EXPECT_EQ(text(), "head");
}

TEST_F(Mbrlink, AReplyOfSeveralMegabytesIsCutInsideTheCallersBuffer) {
    FakePeer mascot(0, {"ssp"}, replyWith(std::string(4 << 20, 'x')));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), std::string(MBRLINK_OUTPUT_SIZE - 1, 'x'));
    EXPECT_TRUE(std::all_of(buffer.begin() + MBRLINK_OUTPUT_SIZE, buffer.end(),
                            [](char c) { return c == Untouched; }));
}

TEST_F(Mbrlink, APeerThatNeverClosesReleasesTheCallerWithWhatArrived) {
    FakePeer mascot(0, {"ssp"}, replyWith("SSTP/1.4 200 OK\r\n\r\n", PeerClose::Never));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\n\r\n");
}

// A listener whose accept queue is full drops further connection attempts, so the connect
// itself hangs until the library gives up.
TEST_F(Mbrlink, AConnectThatIsNeverAcceptedGivesUpAsAConnectionFailure) {
    platform::NamedMutex ssp;
    ASSERT_TRUE(ssp.create("ssp"));
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), length), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        connect(fillers.back(), reinterpret_cast<sockaddr *>(&address), length);
    }
    EXPECT_EQ(lib.SstpSend(nullptr, ntohs(address.sin_port), "X", out()), 0);
    EXPECT_EQ(text(), "Error:Server Connection Failure");
    for (int fd : fillers)
        close(fd);
    close(listener);
}

} // namespace
