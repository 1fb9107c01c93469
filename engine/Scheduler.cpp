#include "engine/Scheduler.h"

#include "data/TimeTable.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <algorithm>

namespace {

// What shutdown grants the exchanges under way, all together, before it lets them go: a peer
// that answers at all answers well within it, and the user does not wait on a hung one.
constexpr std::chrono::milliseconds ExchangeBound{1000};
// A hidden program still looks at the clock once a minute: a time-zone change is seen no later.
constexpr qint64 LongestSleepSeconds = 60;
// Wakes this long after the second has turned, so that the clock surely reads the new one.
constexpr qint64 AfterTheSecondMs = 3;

} // namespace

Scheduler::Scheduler(AppContext &ctx, CompletionHooks hooks, QObject *parent)
    : QObject(parent), ctx_(ctx), completion_(ctx, std::move(hooks)), editing_(ctx),
      serverTime_(ctx, editing_) {
    completion_.hooks.completedTogether = [this](const QList<CompletedEntry> &entries) {
        emit entriesCompleted(entries);
    };
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Scheduler::tick);
}

Scheduler::~Scheduler() = default;

void Scheduler::setWindowShown(std::function<bool()> anyWindowShown) {
    anyWindowShown_ = std::move(anyWindowShown);
}

void Scheduler::start() {
    started_ = true;
    zmemoExchanges_ = std::make_unique<ExchangeWorker>(QStringLiteral("ZMemo"), ctx_);
    mascotExchanges_ = std::make_unique<ExchangeWorker>(QStringLiteral("mascot host"), ctx_);
    completion_.hooks.runExchanges = [this](OutsideProgram program, ExchangeWorker::Exchanges exchanges) {
        ExchangeWorker &worker = program == OutsideProgram::ZMemo ? *zmemoExchanges_ : *mascotExchanges_;
        worker.post(std::move(exchanges));
    };
    if (wallClockJumps_.descriptor() >= 0) {
        jumpNotifier_ = new QSocketNotifier(wallClockJumps_.descriptor(), QSocketNotifier::Read, this);
        connect(jumpNotifier_, &QSocketNotifier::activated, this, &Scheduler::wallClockSet);
    }
    planNextWake();
}

// A window that comes back shows the present at once, and the clock wakes every second again.
void Scheduler::windowsShownChanged() {
    if (started_)
        tick();
}

void Scheduler::wallClockSet() {
    wallClockJumps_.rearm();
    if (started_)
        tick();
}

// A completion's actions may run a message box whose nested loop ticks on and moves entries, so
// each shown entry is looked up when its turn comes.
void Scheduler::tick() {
    const LocalDateTime now = ctx_.clock.now();
    QList<EntryId> shown;
    emit shownEntriesWanted(shown);
    for (const EntryId id : std::as_const(shown)) {
        const qsizetype index = ctx_.TimeTable.indexOf(id);
        if (index < 0)
            continue;
        const TimeTableEntry &entry = ctx_.TimeTable.at(index);
        if (!IsEntryPending(ctx_, now, entry.dueAt, entry.category))
            completion_.completeIfFlagged(index);
    }
    completion_.completeDueEntries(now);
    emit secondTurned();
    if (serverTime_.CheckServerTime())
        emit tableChanged();
    if (started_)
        planNextWake();
}

void Scheduler::finishExchanges() {
    if (!zmemoExchanges_)
        return;
    const auto deadline = std::chrono::steady_clock::now() + ExchangeBound;
    for (ExchangeWorker *worker : {zmemoExchanges_.get(), mascotExchanges_.get()})
        worker->finish(std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now()),
                                std::chrono::milliseconds(0)));
}

void Scheduler::planNextWake() {
    // Read before the clock: a second that turns between the two readings makes the wake-up
    // early, which only costs a look, never late.
    const qint64 intoSecondMs = QDateTime::currentMSecsSinceEpoch() % 1000;
    const LocalDateTime now = ctx_.clock.now();
    qint64 seconds = 1;
    if (anyWindowShown_ && !anyWindowShown_()) {
        LocalDateTime until = now.addWallSeconds(LongestSleepSeconds);
        for (const std::optional<LocalDateTime> moment : {completion_.nextDue(), serverTime_.nextChange()})
            if (moment && *moment < until)
                until = *moment;
        seconds = std::max<qint64>(1, now.secsTo(until));
    }
    timer_.start(int(seconds * 1000 - intoSecondMs + AfterTheSecondMs));
}
