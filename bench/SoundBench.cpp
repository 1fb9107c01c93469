// Resident memory while completions play the shipped chime through a real (null) audio sink:
// it must stay flat, at most 0.5 KiB of growth a completion over 3,000 completions.
#include "QtBenchmarkMain.h"
#include "engine/ThreadedSoundPlayer.h"
#include "fakes/NullAudioSink.h"
#include "ui/desktop/MediaPlayers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

const auto warmUpCompletions = iterationsOrSmoke(20);

// VmRSS of /proc/self/status, in KiB.
double residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

// The event loop runs between completions, as in the program: the player works through it.
void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Completions state.range(0) milliseconds apart. The chime lasts 0.9 s: 10 ms apart, each
// completion starts it again while it plays (a burst of a hundred a second); 1.2 s apart, each
// one is heard to its end, as completions minutes apart are, over fewer completions to keep the
// run within minutes.
void BM_CompletionSoundMemory(benchmark::State &state) {
    NullAudioSink sink;
    if (!sink.failure().isEmpty()) {
        state.SkipWithError(sink.failure().toStdString().c_str());
        return;
    }
    ThreadedSoundPlayer sound([] { return std::unique_ptr<SoundPlayer>(new MediaPlayers); });
    const QString chime = QCoreApplication::applicationDirPath() + QStringLiteral("/beep1.wav");
    const int gapMs = int(state.range(0));
    for (int i = 0; i < warmUpCompletions; ++i) {
        sound.PlayWav(chime);
        runEventsFor(gapMs);
    }
    const double before = residentKiB();
    for (auto _ : state) {
        sound.PlayWav(chime);
        runEventsFor(gapMs);
    }
    const double after = residentKiB();
    state.counters["growth_KiB_per_completion"] = (after - before) / double(state.iterations());
    state.counters["resident_KiB"] = after;
    state.counters["sink_streams"] = sink.streams();
}
BENCHMARK(BM_CompletionSoundMemory)
    ->Arg(10)
    ->Iterations(iterationsOrSmoke(3000))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CompletionSoundMemory)
    ->Arg(1200)
    ->Iterations(iterationsOrSmoke(300))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
