// What the notifications keep between calls: the ZMemo scripts found by the last scan, and the
// bridge library once it has been loaded.
#pragma once

#include "bridge/mbrlink.h"

#include <QList>
#include <QString>
#include <optional>

struct ZMemoScriptRecord {
    QString etag;
    QString script;
};

// The three exports of mbrlink the program calls.
struct BridgeEntryPoints {
    mbrlink_GetList_fn GetList = nullptr;
    mbrlink_Send_fn Send = nullptr;
    mbr_SSTP_Send_fn SstpSend = nullptr;
};

struct NotifyState {
    // Refilled by every scan; at most 103 records.
    QList<ZMemoScriptRecord> ZMemoScripts;
    qint16 ZMemoScriptCount() const { return qint16(ZMemoScripts.size()); }

    // Set once the library is loaded; it stays loaded for the rest of the run.
    std::optional<BridgeEntryPoints> bridge;
};
