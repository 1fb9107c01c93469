// SSTP notification of the desktop-mascot host.
#pragma once

#include "data/AppContext.h"

#include <QString>

// The number at the start of a port text, rounded to a whole number; 0 beyond 32 bits.
qint32 SstpPortNumber(const QString &portText);
// Sends one NOTIFY to the host on port; returns the text to show.
QString SendSstp(AppContext &ctx, qint32 port, const QString &script, const QString &categoryName,
                 const QString &memo);
// The script of a completion: the template as written, with "[NORVANEMSG]" replaced by the
// category name, "/" and the memo. Those are plain text in the host's script language, where a
// backslash starts a command and a percent sign a variable, so both are escaped.
QString completionScript(const QString &templ, const QString &categoryName, const QString &memo);
// The preferences dialog's test send, with the port box's and the script box's texts as they
// stand; returns the text for the reply box.
QString TestSstp(AppContext &ctx, const QString &portText, const QString &scriptText);
