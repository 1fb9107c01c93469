// Completion hooks that write every outside effect into one ordered log, so a test sees which
// actions ran, with what, and in which order: "play <path>", "close <path>", "dscp <message>",
// "sstp <port>|<script>|<name>|<memo>", "flash".
#pragma once

#include "engine/CompletionHooks.h"
#include "fakes/RecordingSoundPlayer.h"

struct RecordedEffects {
    QStringList log;
    RecordingSoundPlayer sound{log};

    CompletionHooks hooks() {
        return {sound,
                [this](AppContext &, const QString &message) {
                    log.append(QStringLiteral("dscp ") + message);
                    return QString();
                },
                [this](AppContext &, qint32 port, const QString &script, const QString &name,
                       const QString &memo) {
                    log.append(QStringLiteral("sstp %1|%2|%3|%4").arg(port).arg(script, name, memo));
                    return QString();
                },
                [this] { log.append(QStringLiteral("flash")); },
                {},
                {}};
    }
    QStringList starting(const QString &prefix) const {
        QStringList found;
        for (const QString &line : log)
            if (line.startsWith(prefix))
                found.append(line);
        return found;
    }
};
