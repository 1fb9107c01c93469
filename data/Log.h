// The log of removed entries and its file nvlog.dat.
#pragma once

#include "app/AppContext.h"

bool AddLog(AppContext &ctx, LocalDateTime dueAt, qint32 category, const QString &memo, const QString &spare1,
            const QString &spare2, const QString &spare3, qint32 spareNum);
qint32 getLogNumMax(const AppContext &ctx);

bool inputLog(AppContext &ctx);
bool outputLog(AppContext &ctx);
