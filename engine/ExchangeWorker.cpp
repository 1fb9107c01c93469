/*
 * Runs exchanges on a background thread with a context of their own and sends whatever concerns
 * the user back to the GUI thread. Message boxes, errors and the results of ask all return through
 * Shared::toGuiThread, so the GUI's context is used only there. Each posted job holds a share of
 * that state.
 */
#include "engine/ExchangeWorker.h"

#include "data/ProcedureScope.h"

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

// Owned together by the worker and the exchanges in flight: an exchange let go at shutdown still
// finishes on this state after the worker is gone.
struct ExchangeWorker::Shared {
    Shared(AppContext &gui, std::shared_ptr<BackgroundThread::Answers> guiThread)
        : answers(std::move(guiThread)), guiContext(&gui),
          prompts([this](const QString &text, const QString &title) {
              // Text and title are captured by value, as the box opens later, when the exchange
              // may have moved on. The exchange does not wait for it.
              toGuiThread([text, title](AppContext &ctx) { ctx.prompts.message(text, title); });
          }),
          context(gui.dataFolder, gui.executableFolder, gui.clock, prompts) {}

    void toGuiThread(std::function<void(AppContext &)> action) {
        // The action carries the GUI context's pointer rather than this state, so the context must
        // outlive every answer still delivered.
        answers->send([gui = guiContext, action = std::move(action)] { action(*gui); });
    }

    void run(const Exchanges &exchanges) {
        try {
            exchanges(context);
        } catch (...) {
            // The name is copied on the worker thread, before a later exchange can change it.
            // ProcedureScope left it in place because the exception passed through it.
            toGuiThread([error = std::current_exception(), name = context.CurrentProcName](AppContext &ctx) {
                // Thrown again under the name of the exchange's procedure that threw it.
                const ProcedureScope thrower(ctx, name);
                std::rethrow_exception(error);
            });
        }
    }

    std::shared_ptr<BackgroundThread::Answers> answers;
    AppContext *guiContext;
    // Must stay declared before context, which is constructed with a reference to it.
    ForwardedPrompts prompts;
    AppContext context;
};

ExchangeWorker::ExchangeWorker(const QString &peerName, AppContext &ctx)
    : thread_(peerName), shared_(std::make_shared<Shared>(ctx, thread_.answers())) {}

void ExchangeWorker::post(Exchanges exchanges) {
    thread_.post([shared = shared_, exchanges = std::move(exchanges)] { shared->run(exchanges); });
}

void ExchangeWorker::ask(std::function<Shown(AppContext &exchangeContext)> exchange) {
    post([shared = shared_, exchange = std::move(exchange)](AppContext &exchangeContext) {
        // The exchange runs while the capture is initialised, so still on the worker thread, and
        // only the function it returns crosses to the GUI thread. If it throws, nothing is sent
        // from here and run passes the error on.
        shared->toGuiThread([shown = exchange(exchangeContext)](AppContext &) { shown(); });
    });
}
