// Arbitrary bytes as ZMemo's reply to "LIST DSCP/1.2": the scan must list at most 103 scripts,
// each etag and script name a single field of its line, and the posts that follow must go to exactly
// those scripts.
#include "FakeBridge.h"
#include "ManualClock.h"
#include "ScriptedPrompts.h"
#include "core/CodePage.h"
#include "engine/notify/ZMemo.h"

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // One program for every input, as one program scans again and again.
    static ManualClock clock;
    static ScriptedPrompts prompts;
    static AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    notifyState(ctx).bridge = FakeBridge::entryPoints();
    FakeBridge::reply = std::string_view(reinterpret_cast<const char *>(data), size);
    FakeBridge::requests.clear();

    (void)ScanZMemoScripts(ctx);
    const QList<ZMemoScriptRecord> scripts = notifyState(ctx).ZMemoScripts;
    require(scripts.size() <= 103);
    for (const ZMemoScriptRecord &record : scripts)
        require(!record.etag.contains(u',') && !record.etag.contains(u"\r\n") &&
                !record.script.contains(u',') && !record.script.contains(u"\r\n"));

    FakeBridge::requests.clear();
    const QString replies = PostToScripts(ctx, QStringLiteral("遠征 // 海上護衛任務"));
    require(FakeBridge::requests.size() == std::size_t(scripts.size()));
    for (qsizetype i = 0; i < scripts.size(); ++i)
        require(FakeBridge::requests[std::size_t(i)].starts_with(
            toCodePage(QStringLiteral("POST DSCP/1.1\r\nTargetETag: ") + scripts[i].etag +
                       QStringLiteral("\r\nTargetScript: ") + scripts[i].script + QStringLiteral("\r\n"))
                .toStdString()));
    require(replies.count(QStringLiteral("\r\n")) >= scripts.size());
    require(prompts.shown.isEmpty());
    return 0;
}
