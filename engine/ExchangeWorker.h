// The exchanges of completions with the outside programs, one after another on a thread of their
// own, so that a peer that accepts and never answers cannot freeze the windows.
#pragma once

#include "data/AppContext.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class ExchangeWorker {
  public:
    // What one completion sends, in its order; it runs on the worker's own context.
    using Exchanges = std::function<void(AppContext &exchangeContext)>;

    // The worker's context has ctx's folders and clock. A message box that an exchange asks for
    // opens afterwards through ctx's prompts on the thread of guiSide; an error it throws is
    // thrown again there, as if a tick had thrown it.
    ExchangeWorker(AppContext &ctx, QObject &guiSide);
    ~ExchangeWorker();
    ExchangeWorker(const ExchangeWorker &) = delete;
    ExchangeWorker &operator=(const ExchangeWorker &) = delete;

    // Queued behind the exchanges of earlier completions.
    void post(Exchanges exchanges);
    // Shutdown, after every file is written: drops what has not started and waits at most bound
    // for what runs. Nothing runs after it. True when nothing was left running.
    bool finish(std::chrono::milliseconds bound);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};
