// What the notifications keep between calls: the ZMemo scripts found by the last scan.
#pragma once

#include <QList>
#include <QString>

struct ZMemoScriptRecord {
    QString etag;
    QString script;
};

struct NotifyState {
    QList<ZMemoScriptRecord> ZMemoScripts;
};
