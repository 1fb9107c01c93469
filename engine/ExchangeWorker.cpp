#include "engine/ExchangeWorker.h"

#include "data/ProcedureScope.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// Exchanges only ever tell the user something; they never ask.
class ForwardedPrompts final : public Prompts {
  public:
    explicit ForwardedPrompts(std::function<void(const QString &, const QString &)> show)
        : show_(std::move(show)) {}

    void message(const QString &text, const QString &title) override { show_(text, title); }
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool askOkCancel(const QString &, const QString &) override { return false; }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFile(const QString &, const QString &, const QString &) override { return {}; }

  private:
    std::function<void(const QString &, const QString &)> show_;
};

} // namespace

struct ExchangeWorker::Shared {
    Shared(AppContext &gui, QObject &side)
        : guiSide(&side), guiContext(&gui), prompts([this](const QString &text, const QString &title) {
              toGuiThread([text, title](AppContext &ctx) { ctx.prompts.message(text, title); });
          }),
          context(gui.dataFolder, gui.executableFolder, gui.clock, prompts) {}

    // The GUI side may be gone once shutdown has stopped waiting for a hung exchange.
    void toGuiThread(std::function<void(AppContext &)> action) {
        const std::lock_guard lock(mutex);
        if (!guiSide)
            return;
        AppContext *gui = guiContext;
        QMetaObject::invokeMethod(
            guiSide, [gui, action = std::move(action)] { action(*gui); }, Qt::QueuedConnection);
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping)
                return;
            const Exchanges exchanges = std::move(queue.front());
            queue.pop_front();
            running = true;
            lock.unlock();
            try {
                exchanges(context);
            } catch (...) {
                toGuiThread(
                    [error = std::current_exception(), name = context.CurrentProcName](AppContext &ctx) {
                        // Thrown again under the name of the exchange's procedure that threw it.
                        const ProcedureScope thrower(ctx, name);
                        std::rethrow_exception(error);
                    });
            }
            lock.lock();
            running = false;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Exchanges> queue;
    bool running = false;
    bool stopping = false;
    QObject *guiSide;
    AppContext *guiContext;
    ForwardedPrompts prompts;
    AppContext context;
};

ExchangeWorker::ExchangeWorker(AppContext &ctx, QObject &guiSide)
    : shared_(std::make_shared<Shared>(ctx, guiSide)), thread_([shared = shared_] { shared->run(); }) {}

ExchangeWorker::~ExchangeWorker() {
    finish(std::chrono::milliseconds(0));
}

void ExchangeWorker::post(Exchanges exchanges) {
    const std::lock_guard lock(shared_->mutex);
    shared_->queue.push_back(std::move(exchanges));
    shared_->changed.notify_all();
}

// A thread still in a hung exchange is let go: it owns its share of the state and ends with the
// process, and it can no longer reach the GUI side.
bool ExchangeWorker::finish(std::chrono::milliseconds bound) {
    std::unique_lock lock(shared_->mutex);
    shared_->queue.clear();
    shared_->stopping = true;
    shared_->changed.notify_all();
    const bool ended = shared_->changed.wait_for(lock, bound, [this] { return !shared_->running; });
    shared_->guiSide = nullptr;
    lock.unlock();
    if (thread_.joinable()) {
        if (ended)
            thread_.join();
        else
            thread_.detach();
    }
    return ended;
}
