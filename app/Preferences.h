// The preferences dialog's settings pages: what their controls show at every opening and what
// "設定" makes of them.
#pragma once

#include "data/AppContext.h"
#include "engine/notify/NotifyState.h"

#include <QStringList>

// The texts and ticks of the dialog's editing controls, named after them.
struct PrefValues {
    QString txtBg1, txtBg2;
    QString txtWav1, txtWav2, txtWav3, txtWav4;
    bool chkAutoSet = false;
    bool chkBeforeOne = false;
    bool chkDSCP = false;
    bool chkSSTP = false;
    QString cboPort;
    QString txtSendMes;
    bool chkDesktopNotify = false;
    DisplayLanguage cboLanguage = DisplayLanguage::Automatic;

    bool operator==(const PrefValues &) const = default;
};

// The choices offered under the port box; the box also takes any text.
inline const QStringList SstpPortChoices = {QStringLiteral("9821"), QStringLiteral("9801"),
                                            QStringLiteral("11000")};
// What the ZMemo page's test sends to every script found.
inline const QString DscpTestMessage = QStringLiteral("艦隊が帰投しました。");

PrefValues prefValues(const AppSettings &settings);
// Everything "設定" keeps except the pictures, which the windows show at once.
void takePrefValues(AppContext &ctx, const PrefValues &values);
// The port kept: the whole number the test send would use; a text without one, or 0, gives the
// mascot host's default 9801.
QString savedPortText(const QString &portText);
// The answer to "確認" for a picture path, which is checked without surrounding blanks.
QString pictureCheckText(const QString &path);
// The lines of the script list: every script of a scan as its ETag, a TAB and its name.
QStringList zmemoScriptLines(const QList<ZMemoScriptRecord> &scripts);
