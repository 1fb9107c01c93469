/*
 * Lets parec write the sink monitor's raw samples straight into a file and later measures the
 * sounds in that file. The constructor returns once the file has its first bytes, or with a
 * failure text. The file can be analysed while the recording still grows, since each analysis
 * reads it afresh from the start.
 */
#include "fakes/SinkRecorder.h"
#include "fakes/EndProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int startMs = 10'000;
constexpr int stopMs = 5'000;
constexpr int rate = 8000;
// 80 samples at 8000 Hz, so a hundred blocks make one second.
constexpr int blockSamples = rate / 100; // 10 ms
constexpr int quietBlocksBetween = 10;
// Far above the dither and rounding of silence, far below the tests' tones.
constexpr int loudSample = 1000;

} // namespace

SinkRecorder::SinkRecorder(const QString &file) : file_(file) {
    recorder_.setStandardOutputFile(file_);
    // Runs in the child before parec starts: the kernel then ends parec if its parent dies without
    // reaching the destructor.
    recorder_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                     QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--latency-msec=50")});
    // The monitor delivers silence all along, so the first bytes tell that the recording runs.
    const QDeadlineTimer deadline(startMs);
    while (QFileInfo(file_).size() == 0) {
        if (recorder_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            failure_ = QStringLiteral("parec did not record: ") + recorder_.errorString() + u' ' +
                       QString::fromLocal8Bit(recorder_.readAllStandardError());
            return;
        }
        QThread::msleep(10);
    }
}

SinkRecorder::~SinkRecorder() {
    endProcess(recorder_, stopMs);
}

QList<double> SinkRecorder::bursts() const {
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    // Two bytes make a sample; an incomplete block at the end is left out.
    const qsizetype blocks = bytes.size() / 2 / blockSamples;
    QList<double> found;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype block = 0; block < blocks; ++block) {
        const qint16 *begin = samples + block * blockSamples;
        const bool loud = std::any_of(begin, begin + blockSamples,
                                      [](qint16 sample) { return std::abs(int(sample)) > loudSample; });
        if (!loud)
            continue;
        // Ten quiet blocks still belong to the sound, the eleventh block's distance ends it: with
        // the last loud block at 14, a loud block 24 continues it and a loud block 25 begins a new
        // one.
        if (first >= 0 && block - last > quietBlocksBetween) {
            // Both ends count: blocks 5 to 14 give 0.1 seconds.
            found.append(double(last - first + 1) / 100);
            first = -1;
        }
        if (first < 0)
            first = block;
        last = block;
    }
    // A sound with no later one after it, perhaps still playing, is reported with its length so
    // far.
    if (first >= 0)
        found.append(double(last - first + 1) / 100);
    return found;
}
