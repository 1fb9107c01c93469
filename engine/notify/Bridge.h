// The program's side of the bridge library: loading it, and reading what it hands back.
#pragma once

#include "bridge/mbrlink.h"
#include "data/AppContext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Every notification returns this instead of a reply when the library cannot be loaded, so a
// missing or broken file costs the notification and not the unsaved tables.
inline QString bridgeNotLoaded() {
    return QCoreApplication::translate("Bridge", "mbrlink を読み込めませんでした。");
}
// Shown when the library refuses a call outright (result -1).
inline QString noCommandText() {
    return QCoreApplication::translate("Bridge", "コマンドが指定されていません。");
}

// A library of the program's own, by file name: beside the executable in the build folder and in a
// portable copy, else in the private library folder that the install puts beside the executable's
// (lib/norvane from bin).
QString privateLibraryPath(const QString &executableFolder, const QString &fileName);
QString bridgeLibraryPath(const QString &executableFolder);
// The three exports of mbrlink the program calls.
struct BridgeEntryPoints {
    mbrlink_GetList_fn GetList = nullptr;
    mbrlink_Send_fn Send = nullptr;
    mbr_SSTP_Send_fn SstpSend = nullptr;
};

// The library's entry points; loads it from bridgeLibraryPath at the first call. Null when it
// cannot be loaded (a later call tries again).
const BridgeEntryPoints *bridgeEntryPoints(AppContext &ctx);

// A fresh output buffer of the size the library expects from its callers.
QByteArray bridgeOutputBuffer();
// The reply in buffer: the text up to its first NUL, back from the Japanese code page.
QString bridgeReply(const QByteArray &buffer);

bool sameTextIgnoringCase(const QString &reply, QStringView expected);
// Both outside programs answer "404 Not Found" when nothing can take the request.
bool isNotFoundReply(const QString &reply);
