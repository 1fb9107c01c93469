// DSCP notification of ZMemo's scripts: the scan for scripts that accept it and the posts.
#pragma once

#include "NotifyState.h"

#include <QString>

// The result of a scan that reached no script: how to switch DSCP on in ZMemo.
extern const QString ZMemoSetUpHelp;

// A completion's notice: scans, then posts message to every script found.
QString NotifyZMemo(AppContext &ctx, const QString &message);
// Refills the ZMemoScripts of ctx's notifyState from ZMemo's list; returns the text to show.
QString ScanZMemoScripts(AppContext &ctx);
// Sends message to every script of the last scan; the replies, each followed by CR LF.
QString PostToScripts(AppContext &ctx, const QString &message);
// One DSCP request; the reply or the library's failure text.
QString SendDscp(AppContext &ctx, const QString &request);
