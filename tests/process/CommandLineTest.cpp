// The options are answered in a terminal without any display: nothing of the window system is
// touched before they are read, so a wrong one ends with status 1 instead of Qt's abort.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Finished runWithoutADisplay(const QStringList &args) {
    QProcess program;
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    program.setProcessEnvironment(bare);
    program.start(QStringLiteral(NORVANE_PROGRAM), args);
    if (!program.waitForFinished(20000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    for (const char *option : {"--help", "--version"}) {
        const Finished run = runWithoutADisplay({QString::fromLatin1(option)});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_EQ(run.errors, QByteArray()) << option;
        EXPECT_TRUE(run.output.startsWith(QByteArray(option) == "--help" ? "使い方: norvane"
                                                                         : "Norvane 2014.07.02\n"))
            << option;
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
