#include "fakes/NullAudioSink.h"
#include "fakes/EndProcess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int startMs = 10'000;
constexpr int askMs = 5'000;
constexpr int stopMs = 5'000;

// The server's answer about its sink inputs, or an empty document when it gives none in time.
QJsonDocument sinkInputs() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(askMs)) {
        pactl.kill();
        pactl.waitForFinished(askMs);
        return {};
    }
    return QJsonDocument::fromJson(pactl.readAllStandardOutput());
}

} // namespace

NullAudioSink::NullAudioSink() {
    // A home, runtime folder and bus of its own: nothing of the user's session is read or
    // changed, and a display in the environment cannot make it start a session bus.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("no-bus")));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // A test killed at its time-out takes its server along instead of leaving it running.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // A per-user server also as root (CI runs tests as root): it only warns then, which the log
    // level hides. No real-time priority, so a busy test machine stays fair. The sink is loaded
    // before the socket, so a socket that exists means the sink does too.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--disable-shm=yes"), QStringLiteral("--realtime=no"),
                   QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                   QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                   QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socketPath()});
    const QDeadlineTimer deadline(startMs);
    while (!QFileInfo::exists(socketPath())) {
        if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            failure_ = QStringLiteral("pulseaudio did not start: ") + server_.errorString() + u' ' +
                       QString::fromLocal8Bit(server_.readAll());
            return;
        }
        QThread::msleep(10);
    }
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socketPath()).toLocal8Bit());
}

NullAudioSink::~NullAudioSink() {
    if (previousServer_.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previousServer_);
    endProcess(server_, stopMs);
}

int NullAudioSink::playingStreams() const {
    const QJsonDocument answer = sinkInputs();
    if (!answer.isArray())
        return -1;
    int playing = 0;
    for (const QJsonValue &input : answer.array())
        playing += input[QStringLiteral("corked")].toBool() ? 0 : 1;
    return playing;
}

int NullAudioSink::streams() const {
    const QJsonDocument answer = sinkInputs();
    return answer.isArray() ? int(answer.array().size()) : -1;
}
