// "--help" and "--version" answer in a terminal without any display: nothing of the window
// system is touched before they are answered. The help speaks the desktop's language.
#include <QProcess>
#include <gtest/gtest.h>

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    struct Case {
        const char *option;
        const char *language;
        const char *answer;
    };
    const Case cases[] = {{"--help", "", "使い方: norvane [--minimized]\n"},
                          {"--help", "en_GB", "Usage: norvane [--minimized]\n"},
                          {"--version", "", "Norvane 2014.07.02\n"}};
    for (const Case &c : cases) {
        QProcess program;
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        if (*c.language)
            bare.insert(QStringLiteral("LANG"), QString::fromLatin1(c.language) + QStringLiteral(".UTF-8"));
        program.setProcessEnvironment(bare);
        program.start(QStringLiteral(NORVANE_PROGRAM), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.waitForFinished(20000)) << c.option;
        EXPECT_EQ(program.exitCode(), 0) << c.option;
        EXPECT_EQ(program.readAllStandardError(), QByteArray()) << c.option;
        EXPECT_TRUE(program.readAllStandardOutput().startsWith(c.answer)) << c.option << " " << c.language;
    }
}
