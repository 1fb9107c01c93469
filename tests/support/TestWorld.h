// A fresh program world per test: a temporary data folder, a temporary folder for the executable
// apart from it, a hand-set clock and scripted prompts around a new AppContext.
#pragma once

#include "ManualClock.h"
#include "ScriptedPrompts.h"
#include "core/CodePage.h"
#include "data/AppContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct TestWorld {
    QTemporaryDir folder;
    QTemporaryDir executableFolder;
    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{folder.path(), executableFolder.path(), clock, prompts};

    QString path(const QString &name) const { return ctx.filePath(name); }

    void writeBytes(const QString &name, const QByteArray &bytes) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Text is stored in the program's code page.
    void writeText(const QString &name, const QString &text) const { writeBytes(name, toCodePage(text)); }

    QByteArray readBytes(const QString &name) const {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QString readText(const QString &name) const { return fromCodePage(readBytes(name)); }
    bool exists(const QString &name) const { return QFile::exists(path(name)); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

inline LocalDateTime at(int y, int mo, int d, int h, int mi, int s = 0) {
    return LocalDateTime::fromParts(y, mo, d, h, mi, s);
}
