// Names the procedure that runs in the context's CurrentProcName for as long as it runs: the
// fatal-error message starts with that name.
#pragma once

#include "data/AppContext.h"

#include <exception>
#include <utility>

class ProcedureScope {
  public:
    ProcedureScope(AppContext &ctx, QString name)
        : ctx_(ctx), caller_(std::exchange(ctx.CurrentProcName, std::move(name))),
          exceptionsAtStart_(std::uncaught_exceptions()) {
        ++ctx.procedureDepth;
    }

    // A normal return names the calling procedure again. An exception that leaves the procedure
    // keeps its name for the fatal-error message that catches the exception further out. A
    // procedure that no other called (start-up, an event handler, the clock) leaves its name
    // behind, so an error in code outside every procedure names the last one that ran.
    ~ProcedureScope() {
        --ctx_.procedureDepth;
        if (ctx_.procedureDepth > 0 && std::uncaught_exceptions() == exceptionsAtStart_)
            ctx_.CurrentProcName = std::move(caller_);
    }

    ProcedureScope(const ProcedureScope &) = delete;
    ProcedureScope &operator=(const ProcedureScope &) = delete;

  private:
    AppContext &ctx_;
    QString caller_;
    int exceptionsAtStart_;
};
