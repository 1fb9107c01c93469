/*
 * Finds the ZMemo scripts that accept DSCP and posts a message to each of them. NotifyZMemo scans
 * first, which refills the list in the context's NotifyState; PostToScripts then builds one
 * request per record and SendDscp passes it to the bridge library. Functions return display text,
 * so whether a scan succeeded is read from the list's count and not from its result.
 */
#include "ZMemo.h"

#include "Bridge.h"
#include "GetField.h"
#include "core/CodePage.h"
#include "core/Helpers.h"
#include "data/ProcedureScope.h"

#include <QCoreApplication>
#include <QStringList>

const QString ZMemoSetUpHelp =
    QStringList{
        QCoreApplication::translate(
            "ZMemo", "接続可能なZMemoスクリプトが存在しません。下記の手順でDSCPを有効にしてください。"),
        QCoreApplication::translate("ZMemo", "(1)DSCPを受信させたいZMemoスクリプトを右クリック"),
        QCoreApplication::translate("ZMemo", "(2)透かし(A)→設定(E) を選択"),
        QCoreApplication::translate("ZMemo", "(3)開いたダイアログの『透かしプラグイン』タブを選択"),
        QCoreApplication::translate("ZMemo", "(4)その中の『セキュリティ』タブを選択"),
        QCoreApplication::translate("ZMemo", "(5)チェックボックス『DSCPサーバとして機能する』をチェックする"),
        QCoreApplication::translate("ZMemo", "(6)『デフォルトに設定』あるいは『閉じる』ボタンを押す"),
        QCoreApplication::translate("ZMemo", "以上で設定は完了です。"),
    }
        .join(QStringLiteral("\r\n"));

namespace {

// Limits the lines examined, not the scripts found, so other header lines use up the allowance
// too.
constexpr qsizetype MaxListLines = 103;

// ZMemo lists each script as "ETag: <etag>, <script name>" among other header lines.
QList<ZMemoScriptRecord> parseScriptList(const QString &reply) {
    QList<ZMemoScriptRecord> scripts;
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < std::min(lines.size(), MaxListLines); ++i) {
        const QString &line = lines[i];
        if (line == u"Connection: close")
            break;
        // "ETag: ab12, Notes" splits into "ETag: ab12" and " Notes"; mid(5) drops "ETag:", and
        // trimming leaves "ab12" and "Notes". A line without a comma gives an empty script name.
        if (line.startsWith(u"ETag:"))
            scripts.append({trimSpaces(GetField(line, QStringLiteral(","), 0).mid(5)).toString(),
                            trimSpaces(GetField(line, QStringLiteral(","), 1)).toString()});
    }
    return scripts;
}

} // namespace

QString NotifyZMemo(AppContext &ctx, const QString &message) {
    const ProcedureScope procedure(ctx, QStringLiteral("NotifyZMemo"));
    const QString scanResult = ScanZMemoScripts(ctx);
    // The scan's text is returned only when there is nobody to post to; otherwise the replies to
    // the posts take its place.
    return notifyState(ctx).ZMemoScriptCount() > 0 ? PostToScripts(ctx, message) : scanResult;
}

QString ScanZMemoScripts(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("ScanZMemoScripts"));
    // Cleared before anything can fail, so every early return leaves an empty list and NotifyZMemo
    // never posts to scripts from an earlier scan.
    notifyState(ctx).ZMemoScripts.clear();
    const BridgeEntryPoints *bridge = bridgeEntryPoints(ctx);
    if (!bridge)
        return bridgeNotLoaded();
    QByteArray output = bridgeOutputBuffer();
    // The refusal is returned as text here, without the message box that SendDscp shows.
    if (bridge->GetList("", output.data()) == -1)
        return noCommandText();
    const QString reply = bridgeReply(output);
    if (sameTextIgnoringCase(reply, u"Error: ZMemo Is Not Alive"))
        return QCoreApplication::translate("ZMemo", "ZMemoが起動していません。");
    if (sameTextIgnoringCase(reply, u"Error:Server Connection Failure") || isNotFoundReply(reply))
        return ZMemoSetUpHelp;
    // A reply with no ETag line leaves the list empty, and the raw reply is then what the user
    // sees.
    notifyState(ctx).ZMemoScripts = parseScriptList(reply);
    return reply;
}

QString PostToScripts(AppContext &ctx, const QString &message) {
    const ProcedureScope procedure(ctx, QStringLiteral("PostToScripts"));
    // A copy: a message box during a post lets a tick run another completion, whose scan
    // refills the table underneath this loop.
    const QList<ZMemoScriptRecord> scripts = notifyState(ctx).ZMemoScripts;
    QString result;
    for (const ZMemoScriptRecord &record : scripts) {
        const QString request = QStringLiteral("POST DSCP/1.1\r\nTargetETag: ") + record.etag +
                                QStringLiteral("\r\nTargetScript: ") + record.script +
                                QStringLiteral("\r\nMessage: ") + message + QStringLiteral("\r\n\r\n\r\n");
        // A failed post does not stop the loop: its failure text, or an empty string after a
        // refusal, takes that script's place in the result.
        result += SendDscp(ctx, request) + QStringLiteral("\r\n");
    }
    return result;
}

QString SendDscp(AppContext &ctx, const QString &request) {
    const ProcedureScope procedure(ctx, QStringLiteral("SendDscp"));
    // Asked for on each request: once loaded, the cached entry points come back at once, and after
    // a failure this tries the load again.
    const BridgeEntryPoints *bridge = bridgeEntryPoints(ctx);
    if (!bridge)
        return bridgeNotLoaded();
    QByteArray output = bridgeOutputBuffer();
    // The request is converted to the code page only here, so callers build it as ordinary Unicode
    // text.
    if (bridge->Send("", toCodePage(request).constData(), output.data()) == -1) {
        ctx.prompts.message(noCommandText());
        return {};
    }
    return bridgeReply(output);
}
