// The program's one clock. While a window is shown it wakes just after each second turns; while
// none is (the program sits in the tray) it sleeps until something can fall due: the earliest
// pending entry, the next server-time event, or a minute at the latest. At each wake it completes
// the due entries, adds the missing server-time entries and tells the windows what to draw.
#pragma once

#include "core/platform/WallClockJumps.h"
#include "engine/Completion.h"
#include "engine/ExchangeWorker.h"
#include "engine/ServerTimeEvents.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QSocketNotifier;

class Scheduler : public QObject {
    Q_OBJECT
  public:
    Scheduler(AppContext &ctx, CompletionHooks hooks, QObject *parent = nullptr);
    ~Scheduler() override;

    Completion &completion() { return completion_; }
    // The main window's selection: the server-time entries end it before they sort the table.
    TopEditing &editing() { return editing_; }

    // Whether any window is shown; until set, the program counts as shown.
    void setWindowShown(std::function<bool()> anyWindowShown);

    // Starts the clock, and from then on the exchanges of completions run on worker threads, one
    // per outside program.
    void start();
    // A window was shown or hidden: the next wake-up is chosen again.
    void windowsShownChanged();
    // One wake-up: the shown entries, then every due entry of the table, then the server-time
    // entries; then the signals for the windows.
    void tick();
    // After every file is written at shutdown: gives the exchanges under way at most a second
    // together and drops those not started.
    void finishExchanges();

    // Milliseconds until the next wake-up, -1 before the start.
    int nextWakeIn() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

    // The set wall clock makes every planned wake-up wrong: checks at once and plans again.
    void wallClockSet();

  signals:
    // Asked at each wake-up: every window adds the entries it shows, hidden or not, which then
    // complete before the rest of the table, in the order the windows were connected.
    void shownEntriesWanted(QList<EntryId> &shown);
    // The second shown has turned (or a completion happened within it): countdowns to draw.
    void secondTurned();
    // The clock added entries and sorted the table: every window draws its entries afresh.
    void tableChanged();
    // Entries completed by one wake-up, or together while the computer slept: one notification.
    void entriesCompleted(const QList<CompletedEntry> &entries);

  private:
    void planNextWake();

    AppContext &ctx_;
    Completion completion_;
    TopEditing editing_;
    ServerTimeEvents serverTime_;
    std::function<bool()> anyWindowShown_;
    QTimer timer_;
    platform::WallClockJumps wallClockJumps_;
    QSocketNotifier *jumpNotifier_ = nullptr;
    // One queue per outside program: a peer that hangs delays only its own exchanges.
    std::unique_ptr<ExchangeWorker> zmemoExchanges_;
    std::unique_ptr<ExchangeWorker> mascotExchanges_;
    bool started_ = false;
};
