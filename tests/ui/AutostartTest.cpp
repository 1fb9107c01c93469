// "ログイン時に起動": the XDG autostart entry, checked by the desktop's own validator.
#include "ui/desktop/Autostart.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// desktop-file-validate's complaints; empty when the file is valid.
QString validatorComplaints(const QString &path) {
    // Merging the channels puts what the tool writes to standard error into the same readAll() as
    // its standard output, so a complaint on either one reaches the caller.
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {path});
    // This is also false when the tool could not be started. Returning a text instead of an empty
    // string makes the caller's comparison fail, so a machine without the tool cannot pass the
    // test.
    if (!validator.waitForFinished())
        return QStringLiteral("desktop-file-validate did not run (package desktop-file-utils)");
    // A non-zero exit code adds a word of its own, so a rejection without any printed text still
    // differs from the empty string that stands for a valid file.
    return QString::fromUtf8(validator.readAll()) + (validator.exitCode() == 0 ? QString() : u"failed"_qs);
}

TEST(Autostart, TheSwitchWritesAValidEntryThatStartsMinimizedWhileTheProgramIsThereAndRemovesIt) {
    QTemporaryDir config;
    // The path gathers a space, a dollar sign, a percent sign and double quotes, the characters
    // that need care in a desktop entry's Exec line.
    const AutostartEntry entry{config.path(), QStringLiteral("org.norvane.Norvane"),
                               QStringLiteral("/opt/My Games/$HOME/100%/\"norvane\"")};
    EXPECT_EQ(entry.path(), config.path() + u"/autostart/org.norvane.Norvane.desktop"_qs);
    EXPECT_FALSE(entry.exists());

    ASSERT_TRUE(entry.set(true));
    EXPECT_TRUE(entry.exists());
    EXPECT_EQ(validatorComplaints(entry.path()), QString());
    QFile file(entry.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\nTryExec=/opt/My Games/$HOME/100%/\"norvane\"\n"));
    // Exec is escaped in layers, while TryExec above carries the bare path. The C++ literal \\\\$
    // is \\$ in the file: reading the value as a string leaves \$, and undoing the quoting leaves
    // $. The percent sign is doubled so that it does not start a field code.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/My Games/\\\\$HOME/100%%/\\\\\"norvane\\\\\"\" --minimized\n"));

    ASSERT_TRUE(entry.set(true)) << "switching on again keeps the entry";
    ASSERT_TRUE(entry.set(false));
    EXPECT_FALSE(entry.exists());
    EXPECT_TRUE(entry.set(false)) << "nothing to remove is no failure";
}

TEST(Autostart, TheUsersEntryLiesInTheirConfigFolderUnderTheDesktopId) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.norvane.Norvane"));
    // The variable is set just around this call. The path is compared after it has been unset
    // again, so the entry must have kept the folder it found here.
    const AutostartEntry entry = userAutostartEntry();
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(entry.path(), config.path() + u"/autostart/org.norvane.Norvane.desktop"_qs);
    EXPECT_EQ(entry.executable, QCoreApplication::applicationFilePath());
}

} // namespace
