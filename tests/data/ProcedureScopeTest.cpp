// The procedure name that a fatal-error message starts with, as procedures nest, return and throw.
#include "data/ProcedureScope.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ProcedureScopeTest : public testing::Test {
  protected:
    void throwingProcedure() {
        const ProcedureScope procedure(ctx, QStringLiteral("outputData"));
        throw std::runtime_error("disk gone");
    }

    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
};

TEST_F(ProcedureScopeTest, AReturnNamesTheCallerAgainAndTheOutermostProcedureLeavesItsName) {
    {
        const ProcedureScope outer(ctx, QStringLiteral("LastProc"));
        {
            const ProcedureScope inner(ctx, QStringLiteral("outputData"));
            EXPECT_EQ(ctx.CurrentProcName, u"outputData");
        }
        EXPECT_EQ(ctx.CurrentProcName, u"LastProc");
    }
    EXPECT_EQ(ctx.CurrentProcName, u"LastProc");
    { const ProcedureScope nextHandler(ctx, QStringLiteral("Done_Event")); }
    EXPECT_EQ(ctx.CurrentProcName, u"Done_Event");
}

TEST_F(ProcedureScopeTest, AnExceptionKeepsTheThrowersNameThroughEveryScopeItLeaves) {
    try {
        const ProcedureScope outer(ctx, QStringLiteral("LastProc"));
        throwingProcedure();
    } catch (const std::runtime_error &) {
        EXPECT_EQ(ctx.CurrentProcName, u"outputData");
    }
}

// A destructor that runs while an exception passes may call procedures of its own: they return
// normally and give the name back, so the thrower's name survives them too.
TEST_F(ProcedureScopeTest, AProcedureCalledDuringTheUnwindingStillGivesTheNameBack) {
    struct CallsAProcedureWhenDestroyed {
        AppContext &ctx;
        ~CallsAProcedureWhenDestroyed() {
            const ProcedureScope procedure(ctx, QStringLiteral("outClick"));
            EXPECT_EQ(ctx.CurrentProcName, u"outClick");
        }
    };
    try {
        const ProcedureScope outer(ctx, QStringLiteral("Main"));
        const CallsAProcedureWhenDestroyed cleanUp{ctx};
        throwingProcedure();
    } catch (const std::runtime_error &) {
        EXPECT_EQ(ctx.CurrentProcName, u"outputData");
    }
}

} // namespace
