// Loads mbrlink by full path from where the program's own files lie, never through the system's
// search path, so no other file can be slipped in under its name.
#include "Bridge.h"

#include "NotifyState.h"
#include "core/CodePage.h"

#include <QDir>
#include <QFile>
#include <QLibrary>

QString privateLibraryPath(const QString &executableFolder, const QString &fileName) {
    const QString beside = executableFolder + u'/' + fileName;
    if (QFile::exists(beside))
        return beside;
    return QDir::cleanPath(executableFolder + u'/' + QStringLiteral(NORVANE_LIB_FROM_BIN) + u'/' + fileName);
}

QString bridgeLibraryPath(const QString &executableFolder) {
    return privateLibraryPath(executableFolder, QStringLiteral(NORVANE_BRIDGE_FILE));
}

const BridgeEntryPoints *bridgeEntryPoints(AppContext &ctx) {
    NotifyState &notify = notifyState(ctx);
    if (notify.bridge)
        return notify.bridge.get();
    // QLibrary leaves the library loaded when it goes out of scope; that is what keeps it for
    // the rest of the run.
    QLibrary library(bridgeLibraryPath(ctx.executableFolder));
    if (!library.load())
        return nullptr;
    const BridgeEntryPoints found{
        reinterpret_cast<mbrlink_GetList_fn>(library.resolve("mbrlink_GetList")),
        reinterpret_cast<mbrlink_Send_fn>(library.resolve("mbrlink_Send")),
        reinterpret_cast<mbr_SSTP_Send_fn>(library.resolve("mbr_SSTP_Send")),
    };
    if (!found.GetList || !found.Send || !found.SstpSend) {
        library.unload();
        return nullptr;
    }
    notify.bridge = std::make_shared<const BridgeEntryPoints>(found);
    return notify.bridge.get();
}

QByteArray bridgeOutputBuffer() {
    return QByteArray(MBRLINK_OUTPUT_SIZE, '\0');
}

QString bridgeReply(const QByteArray &buffer) {
    return fromCodePage(QByteArrayView(buffer.constData()));
}

bool sameTextIgnoringCase(const QString &reply, QStringView expected) {
    return reply.compare(expected, Qt::CaseInsensitive) == 0;
}

bool isNotFoundReply(const QString &reply) {
    return sameTextIgnoringCase(reply.left(13), u"404 Not Found");
}
