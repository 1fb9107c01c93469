/*
 * Moves the preferences pages' values between the dialog's controls and the settings in memory,
 * and makes the texts those pages show. prefValues fills the controls and takePrefValues stores
 * them back; writing the settings file is not done here.
 */
#include "app/Preferences.h"

#include "core/Files.h"
#include "core/Helpers.h"
#include "data/ProcedureScope.h"
#include "engine/notify/Sstp.h"

#include <QCoreApplication>

PrefValues prefValues(const AppSettings &settings) {
    // The values are matched to PrefValues by position. Neighbours often share a type, so two
    // swapped entries would still compile and fill the wrong controls.
    return {settings.BgMain,        settings.BgMini,   settings.Wav1,     settings.Wav2,
            settings.Wav3,          settings.Wav4,     settings.AutoSet,  settings.OneMinuteEarly,
            settings.SendDSCP,      settings.SendSSTP, settings.PortSSTP, settings.SstpMsg,
            settings.DesktopNotify, settings.Language};
}

void takePrefValues(AppContext &ctx, const PrefValues &values) {
    const ProcedureScope procedure(ctx, QStringLiteral("setPref"));
    AppSettings &s = ctx.settings;
    s.BgMain = values.txtBg1;
    s.BgMini = values.txtBg2;
    s.Wav1 = values.txtWav1;
    s.Wav2 = values.txtWav2;
    s.Wav3 = values.txtWav3;
    s.Wav4 = values.txtWav4;
    s.AutoSet = values.chkAutoSet;
    s.OneMinuteEarly = values.chkBeforeOne;
    s.DesktopNotify = values.chkDesktopNotify;
    s.Language = values.cboLanguage;
    s.SendDSCP = values.chkDSCP;
    s.SendSSTP = values.chkSSTP;
    // The port is the one value not stored as typed: it is reduced to a number or the default
    // first.
    s.PortSSTP = savedPortText(values.cboPort);
    s.SstpMsg = values.txtSendMes;
}

QString savedPortText(const QString &portText) {
    // 0 stands for a text without a usable port, so an empty box is kept as 9801.
    const qint32 port = SstpPortNumber(portText);
    return port == 0 ? QStringLiteral("9801") : QString::number(port);
}

QString pictureCheckText(const QString &path) {
    return FileExists(trimSpaces(path).toString())
               ? QCoreApplication::translate("Preferences", "指定の画像ファイルは存在します。")
               : QCoreApplication::translate("Preferences", "指定の画像ファイルは存在しません。");
}

QStringList zmemoScriptLines(const QList<ZMemoScriptRecord> &scripts) {
    QStringList lines;
    for (const ZMemoScriptRecord &record : scripts)
        lines.append(record.etag + u'\t' + record.script);
    return lines;
}
