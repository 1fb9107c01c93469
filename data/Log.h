// The log of removed entries and its file nvlog.dat.
#pragma once

#include "data/AppContext.h"

bool AddLog(AppContext &ctx, LocalDateTime dueAt, qint32 category, const QString &memo, const QString &spare1,
            const QString &spare2, const QString &spare3, qint32 spareNum);
qint32 getLogNumMax(AppContext &ctx);

// Start-up leaves the log to be read on first use; an unreadable file then gives an empty log.
void deferLogLoading(AppContext &ctx);
void ensureLogLoaded(AppContext &ctx);

bool inputLog(AppContext &ctx);
bool outputLog(AppContext &ctx);
