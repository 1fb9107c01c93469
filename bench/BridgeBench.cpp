// What a completion costs the GUI thread: one SSTP exchange, and one DSCP scan with two posts.
#include "engine/notify/Sstp.h"
#include "engine/notify/ZMemo.h"
#include "fakes/FakeZMemo.h"
#include "fakes/RuntimeFolder.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"

#include <benchmark/benchmark.h>

namespace {

struct Program {
    RuntimeFolder runtime;
    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral(MBRLINK_DIR), QStringLiteral(MBRLINK_DIR), clock, prompts};
};

// A host such as ninix-aya answers at once and keeps the connection open: the exchange then ends
// at the reply's empty line, not when the host has been silent for the library's wait limit.
void SstpExchange(benchmark::State &state, PeerClose close) {
    Program program;
    FakePeer mascot({"ssp"},
                    replyWith(std::string("SSTP/1.4 200 OK\r\nCharset: Shift_JIS\r\n\r\n") + '\0', close));
    const QString script = QStringLiteral("\\0\\s0「遠征/海上護衛任務」が完了しました。\\e");
    for (auto _ : state)
        benchmark::DoNotOptimize(SendSstp(program.ctx, mascot.port(), script, QStringLiteral("遠征"),
                                          QStringLiteral("海上護衛任務")));
}
BENCHMARK_CAPTURE(SstpExchange, HostCloses, PeerClose::AfterReply)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SstpExchange, HostKeepsTheConnectionOpen, PeerClose::Never)->Unit(benchmark::kMicrosecond);

void DscpScanAndTwoPosts(benchmark::State &state) {
    Program program;
    FakeZMemo zmemo({"TMemoManWndMutex"}, [](const std::string &request) {
        if (request.starts_with("LIST"))
            return PeerReply{"200 OK\r\nETag: E1, memo1\r\nETag: E2, memo2\r\nConnection: close\r\n\r\n"};
        return PeerReply{"200 OK\r\n\r\n"};
    });
    const QString message = QStringLiteral("遠征 // 海上護衛任務 // 2014/07/02 09:00:00");
    for (auto _ : state)
        benchmark::DoNotOptimize(NotifyZMemo(program.ctx, message));
}
BENCHMARK(DscpScanAndTwoPosts)->Unit(benchmark::kMicrosecond);

} // namespace
