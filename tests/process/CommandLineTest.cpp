// "--help" and "--version" answer in a terminal without any display: nothing of the window
// system is touched before they are answered.
#include <QProcess>
#include <gtest/gtest.h>

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    for (const char *option : {"--help", "--version"}) {
        QProcess program;
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        program.setProcessEnvironment(bare);
        program.start(QStringLiteral(NORVANE_PROGRAM), {QString::fromLatin1(option)});
        ASSERT_TRUE(program.waitForFinished(20000)) << option;
        EXPECT_EQ(program.exitCode(), 0) << option;
        EXPECT_EQ(program.readAllStandardError(), QByteArray()) << option;
        EXPECT_TRUE(program.readAllStandardOutput().startsWith(
            QByteArray(option) == "--help" ? "使い方: norvane" : "Norvane 2014.07.02\n"))
            << option;
    }
}
