// The options are answered in a terminal without any display: nothing of the window system is
// touched before they are read, so a wrong one ends with status 1 instead of Qt's abort. The help
// speaks the desktop's language.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// With a language, the desktop speaks it; without, the C locale.
Finished runWithoutADisplay(const QStringList &args, const QString &language = {}) {
    QProcess program;
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    if (!language.isEmpty())
        bare.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    program.setProcessEnvironment(bare);
    program.start(QStringLiteral(NORVANE_PROGRAM), args);
    if (!program.waitForFinished(20000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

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
        const Finished run =
            runWithoutADisplay({QString::fromLatin1(c.option)}, QString::fromLatin1(c.language));
        EXPECT_EQ(run.exitCode, 0) << c.option;
        EXPECT_EQ(run.errors, QByteArray()) << c.option;
        EXPECT_TRUE(run.output.startsWith(c.answer)) << c.option << " " << c.language;
    }
}

TEST(CommandLine, AWrongOptionEndsWithStatusOneWithoutADisplay) {
    for (const QStringList &args : {QStringList{u"--bogus"_qs}, QStringList{u"-platform"_qs}}) {
        const Finished run = runWithoutADisplay(args);
        EXPECT_EQ(run.exitCode, 1) << args[0].toStdString();
        EXPECT_EQ(run.output, QByteArray());
        EXPECT_TRUE(run.errors.startsWith("norvane: ")) << run.errors.toStdString();
    }
}
