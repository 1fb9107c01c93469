// The notifications through the real libmbrlink, loaded from the program folder, against fake
// ZMemo and mascot hosts on loopback.
#include "LoadedMbrlink.h"
#include "app/ReferenceData.h"
#include "app/Settings.h"
#include "core/CodePage.h"
#include "engine/DoneEvent.h"
#include "engine/notify/Bridge.h"
#include "engine/notify/GetField.h"
#include "engine/notify/Sstp.h"
#include "engine/notify/ZMemo.h"
#include "fakes/FakeZMemo.h"
#include "fakes/NinixHome.h"
#include "fakes/RecordingSoundPlayer.h"
#include "fakes/RuntimeFolder.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;
// The name a running ZMemo is recognised by: with no mutex of this name a scan reports that ZMemo
// is not running, and with the mutex but no server it returns the set-up help.
const char *const ZMemoMutex = "TMemoManWndMutex";

std::string bytes(const QString &text) {
    return toCodePage(text).toStdString();
}

// Members are built in this order and destroyed in reverse, so the folders, clock and prompts
// exist before ctx, which is given the last two, and outlive it.
class Notify : public ::testing::Test {
  protected:
    RuntimeFolder runtime;
    NinixHome home;
    ManualClock clock;
    ScriptedPrompts prompts;
    // The data folder comes first and the program folder second; here both are the folder that
    // holds the real library.
    AppContext ctx{QStringLiteral(MBRLINK_DIR), QStringLiteral(MBRLINK_DIR), clock, prompts};
};

TEST_F(Notify, ACompletionListsTheScriptsThenPostsToEachInCodePageBytes) {
    FakeZMemo zmemo({ZMemoMutex}, [](const std::string &request) {
        if (request.starts_with("LIST"))
            return PeerReply{
                "200 OK\r\nETag: E1, \x83\x81\x83\x82\r\nETag: E2, Script2\r\nConnection: close\r\n\r\n"};
        return PeerReply{"200 OK"};
    });
    const QString message = QStringLiteral("遠征 // 海上護衛任務 // 2014/07/02 09:00:00");

    // Two scripts were listed, so two POST replies come back, each followed by a line end; the
    // LIST reply is not part of the result.
    EXPECT_EQ(NotifyZMemo(ctx, message), QStringLiteral("200 OK\r\n200 OK\r\n"));

    const std::string fiveLineEnds = "\r\n\r\n\r\n\r\n\r\n";
    // The order matters: the LIST comes first, then one POST for each script in the order of the
    // list, addressed with the tag and name from its ETag line.
    EXPECT_EQ(zmemo.requests(),
              (Strings{"LIST DSCP/1.2\r\n\r\n",
                       "POST DSCP/1.1\r\nTargetETag: E1\r\nTargetScript: \x83\x81\x83\x82\r\nMessage: " +
                           bytes(message) + fiveLineEnds,
                       "POST DSCP/1.1\r\nTargetETag: E2\r\nTargetScript: Script2\r\nMessage: " +
                           bytes(message) + fiveLineEnds}));
    ASSERT_EQ(notifyState(ctx).ZMemoScriptCount(), 2);
    EXPECT_EQ(notifyState(ctx).ZMemoScripts[0].script, QStringLiteral("メモ"));
}

struct ListCase {
    const char *name;
    std::string reply;
    std::vector<std::pair<QString, QString>> scripts;
};

std::string fillerLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "X-Line: " + std::to_string(i) + "\r\n";
    return lines;
}

TEST_F(Notify, TheListIsReadUpToConnectionCloseOrItsFirst103Lines) {
    const std::vector<ListCase> cases = {
        {"etag forms",
         "200 OK\r\nETag:  abc ,  Memo One \r\netag: low, ignored\r\nETAG: up, ignored\r\nETag:bare\r\n"
         "ETag: a, b, c\r\n X-ETag: no, match\r\n",
         {{"abc", "Memo One"}, {"bare", ""}, {"a", "b"}}},
        {"connection close on line 50",
         "ETag: first, one\r\n" + fillerLines(49) + "Connection: close\r\nETag: after, close\r\n",
         {{"first", "one"}}},
        {"line 102 is the last read",
         fillerLines(102) + "ETag: last, in\r\nETag: past, out\r\n",
         {{"last", "in"}}},
    };
    for (const ListCase &c : cases) {
        // The fake lives for one pass, so its mutex is gone before the next case sets up its own.
        FakeZMemo zmemo({ZMemoMutex}, replyWith(c.reply));
        // The return value is the complete reply, including lines past the point where reading
        // stopped; only the stored list is cut short.
        EXPECT_EQ(ScanZMemoScripts(ctx), QString::fromLatin1(c.reply)) << c.name;
        std::vector<std::pair<QString, QString>> found;
        for (const ZMemoScriptRecord &r : notifyState(ctx).ZMemoScripts)
            found.emplace_back(r.etag, r.script);
        EXPECT_EQ(found, c.scripts) << c.name;
    }
}

TEST_F(Notify, AScanThatReachesNoScriptSaysWhyAndListsNothing) {
    // A leftover entry shows that a failed scan empties the list, so a later post cannot go to
    // scripts from an earlier one.
    notifyState(ctx).ZMemoScripts = {{QStringLiteral("old"), QStringLiteral("stale")}};
    EXPECT_EQ(NotifyZMemo(ctx, QStringLiteral("m")), QStringLiteral("ZMemoが起動していません。"));
    EXPECT_EQ(notifyState(ctx).ZMemoScriptCount(), 0);
    {
        // The scope ends this mutex before the fake below creates one with the same name.
        platform::NamedMutex zmemoWithoutServer;
        ASSERT_TRUE(zmemoWithoutServer.create(ZMemoMutex));
        EXPECT_EQ(ScanZMemoScripts(ctx), ZMemoSetUpHelp);
    }
    // A reply of 404 counts as a failure even though an ETag line follows it.
    FakeZMemo zmemo({ZMemoMutex}, replyWith("404 not found\r\nETag: e, s\r\n"));
    EXPECT_EQ(NotifyZMemo(ctx, QStringLiteral("m")), ZMemoSetUpHelp);
    EXPECT_EQ(notifyState(ctx).ZMemoScriptCount(), 0);
    EXPECT_EQ(zmemo.requests(), Strings{"LIST DSCP/1.2\r\n\r\n"});
    EXPECT_EQ(ZMemoSetUpHelp.count(QStringLiteral("\r\n")), 7);
    EXPECT_TRUE(ZMemoSetUpHelp.endsWith(QStringLiteral("\r\n以上で設定は完了です。")));
}

TEST_F(Notify, PostingWithoutScriptsSendsNothing) {
    // A host that would answer is running, so the empty result comes from the empty list:
    // PostToScripts does not scan by itself.
    FakeZMemo zmemo({ZMemoMutex}, replyWith("200 OK"));
    EXPECT_EQ(PostToScripts(ctx, QStringLiteral("艦隊が帰投しました。")), QString());
    EXPECT_TRUE(zmemo.requests().empty());
}

TEST_F(Notify, TheSstpTestSendsTheDefaultTemplateForAnExpedition) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL at the end, which an ordinary literal turned into a string would
    // lose; the expected text below shows that it is stripped from the reply.
    FakePeer mascot({"sakura"}, replyWith("SSTP/1.4 200 OK\r\nCharset: Shift_JIS\r\n\r\n\0"s));

    EXPECT_EQ(TestSstp(ctx, QString::number(mascot.port()) + QStringLiteral("abc"), DefaultSstpMsg),
              QStringLiteral("SSTP/1.4 200 OK\r\nCharset: Shift_JIS\r\n\r\n"));

    const std::string expected =
        "NOTIFY SSTP/1.1\r\nCharset: Shift_JIS\r\nSender: Norvane\r\n"
        "Script: \\0\\s0\x81\x75\x89\x93\x90\xAA/\x8A\x43\x8F\xE3\x8C\xEC\x89\x71\x94\x43\x96\xB1"
        "\x81\x76\x82\xAA\x8A\xAE\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\\u("
        "\x81\x45\x81\xCD\x81\x45)"
        "\x83\x43\x83\x43\x81\x49\\e\r\n"
        "Option: nodescript,notranslate\r\nEvent: OnNorvaneComplete\r\n"
        "Reference0: \x89\x93\x90\xAA\r\nReference1: \x8A\x43\x8F\xE3\x8C\xEC\x89\x71\x94\x43\x96\xB1"
        "\r\n\r\n\r\n\r\n";
    EXPECT_EQ(mascot.requests(), Strings{expected});
}

// The memo and the category name are text in the host's script language: in the script a
// backslash and a percent sign arrive escaped, the template as written; the references stay plain.
TEST_F(Notify, ACompletionSpeaksTheMemoAsTextAndNeverAsScript) {
    // Done_Event gets the category as a number, so the categories must exist before 2 can be
    // turned into its name.
    addBuiltInCategories(ctx);
    FakePeer mascot({"sakura"}, replyWith("SSTP/1.4 200 OK"));
    ctx.settings.UseWav = false;
    ctx.settings.SendSSTP = true;
    ctx.settings.PortSSTP = QString::number(mascot.port());
    ctx.settings.SstpMsg = QStringLiteral("\\0[NORVANEMSG]%user\\e");
    QStringList effects;
    RecordingSoundPlayer sound{effects};
    const CompletionHooks hooks{.sound = sound, .flashVisibleWindow = [] {}};

    const auto request = [](const std::string &script, const std::string &memo) {
        return "NOTIFY SSTP/1.1\r\nCharset: Shift_JIS\r\nSender: Norvane\r\nScript: \\0" + script +
               "%user\\e\r\nOption: nodescript,notranslate\r\nEvent: OnNorvaneComplete\r\n"
               "Reference0: " +
               bytes(QStringLiteral("遠征")) + "\r\nReference1: " + memo + "\r\n\r\n\r\n\r\n";
    };
    const LocalDateTime due = LocalDateTime::fromParts(2014, 7, 2, 12, 0, 0);
    // In the script each backslash of this memo is doubled and 100% becomes 100\%, so ![raise,x]
    // is spoken instead of run; Reference1 carries the memo unchanged.
    Done_Event(ctx, hooks, 2, {}, QStringLiteral("C:\\games 100%\\![raise,x]"), due);
    Done_Event(ctx, hooks, 2, {}, QStringLiteral("海上護衛任務"), due);
    EXPECT_EQ(mascot.requests(),
              (Strings{request(bytes(QStringLiteral("遠征")) + "/C:\\\\games 100\\%\\\\![raise,x]",
                               "C:\\games 100%\\![raise,x]"),
                       request(bytes(QStringLiteral("遠征/海上護衛任務")),
                               bytes(QStringLiteral("海上護衛任務")))}));
}

// Nothing listens on the port the test picks: a mascot host running on its default port 9801
// (as on a user's desktop) must not change the outcome.
TEST_F(Notify, SstpFailuresBecomeTextsForTheUser) {
    const QString script = QStringLiteral("\\0hi\\e");
    const std::uint16_t closedPort = unusedPort();
    EXPECT_EQ(SendSstp(ctx, closedPort, script, QStringLiteral("遠征"), QStringLiteral("m")),
              QStringLiteral("伺か、または互換ソフトが起動していません。"));
    platform::NamedMutex ssp;
    // From here on the mutex says that a host is running, so the same refused connection is now
    // blamed on the port.
    ASSERT_TRUE(ssp.create("ssp"));
    EXPECT_EQ(SendSstp(ctx, closedPort, script, QStringLiteral("遠征"), QStringLiteral("m")),
              QStringLiteral("指定のポート(%1)に接続できません。").arg(closedPort));
    // This peer makes no mutex of its own; the one held above still counts. The connection works,
    // and the 404 reply selects the third text.
    FakePeer noTarget({}, replyWith("404 Not Found\r\n\r\n"));
    EXPECT_EQ(SendSstp(ctx, noTarget.port(), script, QStringLiteral("遠征"), QStringLiteral("m")),
              QStringLiteral("SSTPを送信できる対象が存在しません。"));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// The library already loaded into this process must not be picked up by its bare name: only a
// file in the program folder counts.
TEST_F(Notify, ALibraryThatCannotBeLoadedGivesATextInsteadOfEndingTheProgram) {
    const LoadedMbrlink alreadyInProcess;
    ASSERT_TRUE(alreadyInProcess.loaded());
    FakeZMemo zmemo({ZMemoMutex}, replyWith("ETag: e, s\r\n"));
    FakePeer mascot({"ssp"}, replyWith("SSTP/1.4 200 OK"));

    QTemporaryDir empty, broken;
    QFile junk(broken.filePath(QStringLiteral(NORVANE_BRIDGE_FILE)));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly) && junk.write("not a library") > 0);
    junk.close();
    for (const QString &folder : {empty.path(), broken.path()}) {
        AppContext c{folder, folder, clock, prompts};
        // Without an entry PostToScripts would return an empty text, and the missing library would
        // not show.
        notifyState(c).ZMemoScripts = {{QStringLiteral("e"), QStringLiteral("s")}};
        // Posting adds a line end for each script, while the scan inside NotifyZMemo fails first
        // and returns the bare text.
        EXPECT_EQ(PostToScripts(c, QStringLiteral("m")), bridgeNotLoaded() + QStringLiteral("\r\n"));
        EXPECT_EQ(NotifyZMemo(c, QStringLiteral("m")), bridgeNotLoaded());
        EXPECT_EQ(SendDscp(c, QStringLiteral("X")), bridgeNotLoaded());
        EXPECT_EQ(TestSstp(c, QString::number(mascot.port()), DefaultSstpMsg), bridgeNotLoaded());
    }
    EXPECT_TRUE(zmemo.requests().empty());
    EXPECT_TRUE(mascot.requests().empty());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// The package puts the program in bin/ and the library in the private folder lib/norvane/.
TEST_F(Notify, AnInstalledProgramTakesTheLibraryFromItsPrivateFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString library = prefix.filePath(QStringLiteral("lib/norvane/" NORVANE_BRIDGE_FILE));
    // QFile::copy does not create missing folders, so both must be made first.
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(QFileInfo(library).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MBRLINK_PATH), library));
    FakePeer mascot({"ssp"}, replyWith("SSTP/1.4 200 OK"));

    AppContext installed{prefix.filePath(QStringLiteral("data")), bin, clock, prompts};
    EXPECT_EQ(bridgeLibraryPath(bin), library);
    EXPECT_EQ(TestSstp(installed, QString::number(mascot.port()), DefaultSstpMsg),
              QStringLiteral("SSTP/1.4 200 OK"));
    EXPECT_EQ(mascot.requests().size(), 1u);
}

TEST(GetField, CutsAtEveryOccurrenceOfTheDelimiter) {
    // n counts from 0. Past the last field, and between two adjacent delimiters, the result is
    // empty; an empty delimiter cuts nothing, so field 0 is the whole text.
    struct Case {
        QString text, delimiter;
        qint32 n;
        QString field;
    };
    const std::vector<Case> cases = {
        {"a,b,c", ",", 0, "a"},     {"a,b,c", ",", 2, "c"}, {"a,b,c", ",", 3, ""},
        {"whole", ",", 0, "whole"}, {"whole", ",", 1, ""},  {"x<>y<>z", "<>", 1, "y"},
        {"a,,b", ",", 1, ""},       {"a,,b", ",", 2, "b"},  {"a,b", "", 0, "a,b"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetField(c.text, c.delimiter, c.n), c.field) << c.text.toStdString() << " " << c.n;
}

// 0 stands for no port: for text without a number and for too large a number, such as 99999999999.
// 9801.5 is rounded up to 9802, and the x in 9821x is ignored.
TEST(SstpPortNumber, TakesTheRoundedNumberAfterLeadingSpacesAndNoPortOnOverflow) {
    EXPECT_EQ(SstpPortNumber(QStringLiteral(" 9801")), 9801);
    EXPECT_EQ(SstpPortNumber(QStringLiteral("9821x")), 9821);
    EXPECT_EQ(SstpPortNumber(QStringLiteral("9801.5")), 9802);
    EXPECT_EQ(SstpPortNumber(QStringLiteral("port")), 0);
    EXPECT_EQ(SstpPortNumber(QStringLiteral("99999999999")), 0) << "no port, rather than a fatal error";
}

} // namespace
