// What the notifications keep between calls: the ZMemo scripts found by the last scan, and the
// bridge library's entry points once it has been loaded (their type is the notifications' own).
// Every context has its own, so the exchange worker's scans never touch the list that the
// preferences page shows.
#pragma once

#include "data/AppContext.h"

#include <QList>
#include <QString>
#include <memory>

struct ZMemoScriptRecord {
    QString etag;
    QString script;
};

struct BridgeEntryPoints;

struct NotifyState {
    // Refilled by every scan; at most 103 records.
    QList<ZMemoScriptRecord> ZMemoScripts;
    qint16 ZMemoScriptCount() const { return qint16(ZMemoScripts.size()); }

    // Set once the library is loaded; it stays loaded for the rest of the run.
    std::shared_ptr<const BridgeEntryPoints> bridge;
};

// The notification state that ctx holds, made at the first use.
NotifyState &notifyState(AppContext &ctx);
