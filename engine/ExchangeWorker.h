// The exchanges of completions with one outside program, one after another on a thread of their
// own, so that a peer that accepts and never answers freezes neither the windows nor the
// exchanges with the other program.
#pragma once

#include "core/BackgroundThread.h"
#include "data/AppContext.h"

#include <chrono>
#include <functional>
#include <memory>

class ExchangeWorker {
  public:
    // What one completion sends to the program, in its order; it runs on the worker's own context.
    using Exchanges = std::function<void(AppContext &exchangeContext)>;

    // Made on the GUI thread. The worker's context has ctx's folders and clock. A message box that
    // an exchange asks for opens afterwards through ctx's prompts on the GUI thread; an error it
    // throws is thrown again there, as if a tick had thrown it.
    ExchangeWorker(const QString &peerName, AppContext &ctx);
    ExchangeWorker(const ExchangeWorker &) = delete;
    ExchangeWorker &operator=(const ExchangeWorker &) = delete;

    // Queued behind the exchanges of earlier completions with the same program.
    void post(Exchanges exchanges);
    // An exchange whose outcome a window shows: what it returns runs afterwards on the GUI thread
    // (unless shutdown came first).
    using Shown = std::function<void()>;
    void ask(std::function<Shown(AppContext &exchangeContext)> exchange);
    // Shutdown, after every file is written: drops what has not started and waits at most bound
    // for what runs. Nothing runs after it, and nothing reaches the GUI thread any more. True when
    // nothing was left running.
    bool finish(std::chrono::milliseconds bound) { return thread_.finish(bound); }

  private:
    struct Shared;
    BackgroundThread thread_;
    std::shared_ptr<Shared> shared_;
};
