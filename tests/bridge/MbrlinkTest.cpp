// The real libmbrlink over real loopback TCP, against fake outside programs.
#include "LoadedMbrlink.h"
#include "fakes/FakeZMemo.h"
#include "fakes/NinixHome.h"
#include "fakes/RuntimeFolder.h"
#include "fakes/ShortBridgeLimits.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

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
    NinixHome home;
    // Every wait a tenth or so of the shipped one, in the same proportion.
    ShortBridgeLimits limits{300ms, 1500ms};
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
    FakeZMemo zmemo({ZMemoMutex}, replyWith("200 OK\r\n"));
    EXPECT_EQ(lib.CheckZMemo(), 1);
    EXPECT_EQ(lib.GetList(nullptr, out()), 0);
    EXPECT_EQ(text(), "200 OK\r\n");
    EXPECT_EQ(zmemo.requests(), Strings{"LIST DSCP/1.2\r\n\r\n"});
}

TEST_F(Mbrlink, DscpRequestsArriveWithTheirLinesAndTwoLineEnds) {
    FakeZMemo zmemo({ZMemoMutex}, replyWith("OK"));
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
    FakeZMemo zmemo({}, replyWith("OK"));
    FakePeer mascot({}, replyWith("OK"));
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
        FakePeer mascot({name}, replyWith("SSTP/1.4 200 OK\r\n"));
        EXPECT_EQ(lib.CheckUkagaka(), 1) << name;
        EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "NOTIFY SSTP/1.1", out()), 0);
        EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\n") << name;
        EXPECT_EQ(mascot.requests(), Strings{"NOTIFY SSTP/1.1\r\n\r\n"}) << name;
    }
}

// ninix-aya creates no named mutex; its lock file is left behind when it ends, so only the lock
// held on it counts.
TEST_F(Mbrlink, NinixAyaCountsAsARunningHostWhileItHoldsItsLock) {
    FakePeer mascot({}, replyWith("SSTP/1.4 200 OK\r\n\r\n"));
    EXPECT_EQ(lib.CheckUkagaka(), 0);
    ASSERT_TRUE(home.start());
    EXPECT_EQ(lib.CheckUkagaka(), 1);
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "NOTIFY SSTP/1.1", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\n\r\n");
    home.stop();
    EXPECT_EQ(lib.CheckUkagaka(), 0);
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "NOTIFY SSTP/1.1", out()), 0);
    EXPECT_EQ(text(), "Error: Ukagaka Is Not Alive");
    EXPECT_EQ(mascot.requests(), Strings{"NOTIFY SSTP/1.1\r\n\r\n"});
    EXPECT_EQ(lib.CheckZMemo(), 0);
}

// The check only looks: a ninix-aya starting while it looks must get its lock, or it would take
// itself for a second copy and quit.
TEST_F(Mbrlink, TheRunningCheckNeverTakesNinixAyasLock) {
    std::atomic<bool> done{false};
    std::thread checker([&] {
        while (!done)
            (void)lib.CheckUkagaka();
    });
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        refused += home.start() ? 0 : 1;
        home.stop();
    }
    done = true;
    checker.join();
    EXPECT_EQ(refused, 0);
}

// A process that holds ZMemo's mutex as a classic record lock (lockf) and asks whether ZMemo runs
// keeps its lock: closing any descriptor of the file would drop it, so the second check tells.
TEST_F(Mbrlink, TheRunningCheckLeavesTheCallersOwnRecordLockAlone) {
    const std::string path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/TMemoManWndMutex.lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lockf(fd, F_TLOCK, 0), 0);
    EXPECT_EQ(lib.CheckZMemo(), 1);
    EXPECT_EQ(lib.CheckZMemo(), 1) << "the first check released the caller's lock";
    close(fd);
    EXPECT_EQ(lib.CheckZMemo(), 0);
}

// "127.1" is this machine too, but not in a spelling the library knows, so it goes to the peer
// unchecked as any other host would. (The name lookup itself is tested with a resolver of the
// test's own: a test must not wait on the machine's resolver.)
TEST_F(Mbrlink, AnyOtherSpellingOfThisMachineSkipsTheRunningCheck) {
    FakePeer mascot({}, replyWith("SSTP/1.4 200 OK\r\n"));
    EXPECT_EQ(lib.SstpSend("127.1", mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\n");
    EXPECT_EQ(mascot.requests().size(), 1u);
}

TEST_F(Mbrlink, ArgumentErrorsReturnTheirCodesWithoutConnectingOrWriting) {
    FakeZMemo zmemo({ZMemoMutex}, replyWith("OK"));
    FakePeer mascot({"ssp"}, replyWith("OK"));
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
    FakePeer mascot({"sakura"}, replyWith("OK"));
    EXPECT_EQ(lib.SstpSend(nullptr, unusedPort(), "X", out()), 0);
    EXPECT_EQ(text(), "Error:Server Connection Failure");
    // Only the low 16 bits of the port count.
    EXPECT_EQ(lib.SstpSend(nullptr, 0x10000 + mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "OK");
}

TEST_F(Mbrlink, APeerClosingWithoutAReplyGivesAnEmptyText) {
    FakePeer mascot({"ssp"}, replyWith(""));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(Mbrlink, AChunkCountsUpToItsFirstNul) {
    using namespace std::string_literals;
    FakePeer mascot({"ssp"}, replyWith("SSTP/1.4 200 OK\r\nX-Sender: fake\r\n\r\n\0"s));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\nX-Sender: fake\r\n\r\n");

    FakePeer cut({"sakura"}, replyWith("head\0tail"s));
    EXPECT_EQ(lib.SstpSend(nullptr, cut.port(), "X", out()), 0);
    EXPECT_EQ(text(), "head");
}

TEST_F(Mbrlink, AReplyOfSeveralMegabytesIsCutInsideTheCallersBuffer) {
    FakePeer mascot({"ssp"}, replyWith(std::string(4 << 20, 'x')));
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), std::string(MBRLINK_OUTPUT_SIZE - 1, 'x'));
    EXPECT_TRUE(std::all_of(buffer.begin() + MBRLINK_OUTPUT_SIZE, buffer.end(),
                            [](char c) { return c == Untouched; }));
}

// The silence is counted from the reply's first byte: a peer slow to begin (a busy host, a
// loaded machine) is still heard, and one that never closes releases the caller after it.
TEST_F(Mbrlink, APeerThatNeverClosesReleasesTheCallerWithWhatArrived) {
    FakeZMemo zmemo({ZMemoMutex}, replyWith("200 OK\r\n\r\n", PeerClose::Never));
    EXPECT_EQ(lib.GetList(nullptr, out()), 0);
    EXPECT_EQ(text(), "200 OK\r\n\r\n");
}

TEST_F(Mbrlink, APeerThatBeginsItsReplyAfterTheSilenceLimitIsStillHeard) {
    FakeZMemo zmemo({ZMemoMutex}, [](const std::string &) {
        return PeerReply{"K", PeerClose::AfterReply, 600ms};
    });
    EXPECT_EQ(lib.GetList(nullptr, out()), 0);
    EXPECT_EQ(text(), "K");
}

// Mascot hosts such as ninix-aya answer at once and keep the connection open. The empty line
// may arrive split across reads; whatever comes after it is not waited for.
TEST_F(Mbrlink, AnSstpReplyEndsAtItsFirstEmptyLineWhileDscpReadsUntilThePeerCloses) {
    const std::string reply = "SSTP/1.4 200 OK\r\nCharset: UTF-8\r\n\r\nX-Late: after the reply\r\n";
    FakePeer mascot({"ssp"}, [&](const std::string &) { return PeerReply{reply, PeerClose::Never, 5ms}; });
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_EQ(text(), "SSTP/1.4 200 OK\r\nCharset: UTF-8\r\n\r\n");

    FakeZMemo zmemo({ZMemoMutex}, replyWith(reply));
    EXPECT_EQ(lib.GetList(nullptr, out()), 0);
    EXPECT_EQ(text(), reply);
}

// A peer that trickles its reply is never silent for long, so only the bound on the whole
// exchange releases the caller. The limit below is a safety margin only.
TEST_F(Mbrlink, APeerThatDribblesItsReplyReleasesTheCallerWithWhatArrived) {
    FakePeer mascot({"ssp"}, [](const std::string &) {
        return PeerReply{std::string(MBRLINK_OUTPUT_SIZE, 'x'), PeerClose::AfterReply, 100ms};
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lib.SstpSend(nullptr, mascot.port(), "X", out()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    EXPECT_FALSE(text().empty());
    EXPECT_EQ(text(), std::string(text().size(), 'x'));
}

// A loopback listener that never accepts: the kernel still completes connections into its queue
// while there is room, but nobody reads from them.
class ListenerThatNeverAccepts {
  public:
    ListenerThatNeverAccepts(int backlog, int receiveBuffer) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address_;
        if (bind(fd_, peer(), length) != 0 || listen(fd_, backlog) != 0)
            throw std::runtime_error("cannot listen");
        getsockname(fd_, reinterpret_cast<sockaddr *>(&address_), &length);
    }
    ~ListenerThatNeverAccepts() { close(fd_); }
    ListenerThatNeverAccepts(const ListenerThatNeverAccepts &) = delete;
    ListenerThatNeverAccepts &operator=(const ListenerThatNeverAccepts &) = delete;

    const sockaddr *peer() const { return reinterpret_cast<const sockaddr *>(&address_); }
    std::uint16_t port() const { return ntohs(address_.sin_port); }

  private:
    int fd_;
    sockaddr_in address_{};
};

// Once the socket buffers are full (a few megabytes at most on Linux, with the receiving side
// kept small here) a send would wait for ever. The limit is a safety margin.
TEST_F(Mbrlink, ARequestThatThePeerNeverReadsGivesUpAsATransmitFailure) {
    platform::NamedMutex ssp;
    ASSERT_TRUE(ssp.create("ssp"));
    const ListenerThatNeverAccepts listener(1, 4096);
    const std::string request(16 << 20, 'r');

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lib.SstpSend(nullptr, listener.port(), request.c_str(), out()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    EXPECT_EQ(text(), "Error:Transmit Failure");
}

// A listener whose accept queue is full drops further connection attempts, so the connect
// itself hangs until the library gives up.
TEST_F(Mbrlink, AConnectThatIsNeverAcceptedGivesUpAsAConnectionFailure) {
    platform::NamedMutex ssp;
    ASSERT_TRUE(ssp.create("ssp"));
    const ListenerThatNeverAccepts listener(0, 4096);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        connect(fillers.back(), listener.peer(), sizeof(sockaddr_in));
    }
    EXPECT_EQ(lib.SstpSend(nullptr, listener.port(), "X", out()), 0);
    EXPECT_EQ(text(), "Error:Server Connection Failure");
    for (int fd : fillers)
        close(fd);
}

} // namespace
