/*
 * Creates a context's notification state on first request and returns that same object afterwards.
 */
#include "NotifyState.h"

NotifyState &notifyState(AppContext &ctx) {
    if (!ctx.notify)
        ctx.notify = std::make_shared<NotifyState>();
    return *ctx.notify;
}
