/*
 * Builds a NOTIFY request around a completion script, sends it through the bridge library and
 * turns the known failure replies into text for the user. completionScript prepares the script and
 * SendSstp transmits it; TestSstp runs both with a fixed sample entry.
 */
#include "Sstp.h"

#include "Bridge.h"
#include "core/CodePage.h"
#include "core/Helpers.h"
#include "data/ProcedureScope.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A memo such as "\(^o^)/" or "C:\games" is said as typed, and a memo from a shared preset
// cannot make the host run a command.
QString plainScriptText(QString text) {
    // Backslashes must be doubled first: "50%" becomes "50\%", whereas the reverse order would
    // double the new backslash as well and leave the percent sign unescaped.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'%', QStringLiteral("\\%"));
    return text;
}

} // namespace

qint32 SstpPortNumber(const QString &portText) {
    // A port text beyond 32 bits must not make every completion fatal: it names no port, and the
    // send then reports that port 0 cannot be reached.
    return roundToInt32(leadingNumber(portText)).value_or(0);
}

QString SendSstp(AppContext &ctx, qint32 port, const QString &script, const QString &categoryName,
                 const QString &memo) {
    const ProcedureScope procedure(ctx, QStringLiteral("SendSstp"));
    const BridgeEntryPoints *bridge = bridgeEntryPoints(ctx);
    if (!bridge)
        return bridgeNotLoaded();
    // The join puts CR LF between the lines only; the final pair ends the last header and adds the
    // blank line that closes the request. The Charset line has to match the encoding toCodePage
    // produces.
    const QString request =
        QStringList{
            QStringLiteral("NOTIFY SSTP/1.1"),
            QStringLiteral("Charset: Shift_JIS"),
            QStringLiteral("Sender: Norvane"),
            QStringLiteral("Script: ") + script,
            QStringLiteral("Option: nodescript,notranslate"),
            QStringLiteral("Event: OnNorvaneComplete"),
            QStringLiteral("Reference0: ") + categoryName,
            QStringLiteral("Reference1: ") + memo,
        }
            .join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n\r\n");

    QByteArray output = bridgeOutputBuffer();
    // The temporary from toCodePage lives until the whole call expression ends, so its pointer
    // stays valid during the send.
    if (bridge->SstpSend("", port, toCodePage(request).constData(), output.data()) == -1) {
        ctx.prompts.message(noCommandText());
        return {};
    }
    const QString reply = bridgeReply(output);
    // The comparison ignores case but not spaces: this text has a space after the colon and the
    // next one has none.
    if (sameTextIgnoringCase(reply, u"Error: Ukagaka Is Not Alive"))
        return QCoreApplication::translate("Sstp", "伺か、または互換ソフトが起動していません。");
    if (sameTextIgnoringCase(reply, u"Error:Server Connection Failure"))
        return QCoreApplication::translate("Sstp", "指定のポート(") + QString::number(port) +
               QCoreApplication::translate("Sstp", ")に接続できません。");
    if (isNotFoundReply(reply))
        return QCoreApplication::translate("Sstp", "SSTPを送信できる対象が存在しません。");
    return reply;
}

QString TestSstp(AppContext &ctx, const QString &portText, const QString &scriptText) {
    const ProcedureScope procedure(ctx, QStringLiteral("TestSstp"));
    const qint32 port = SstpPortNumber(portText);
    const QString name = QStringLiteral("遠征");
    const QString memo = QStringLiteral("海上護衛任務");
    // The sample passes through the same script building and sending as a real completion, so the
    // reply box shows what a completion would return.
    return SendSstp(ctx, port, completionScript(scriptText, name, memo), name, memo);
}

QString completionScript(const QString &templ, const QString &categoryName, const QString &memo) {
    // Only the inserted text is escaped, so script commands written in the template keep working.
    // The sample entry inserts "遠征/海上護衛任務".
    return ReplaceText(templ, QStringLiteral("[NORVANEMSG]"), plainScriptText(categoryName + u'/' + memo));
}
