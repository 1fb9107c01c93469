// The program's options, read before any window system is touched.
#include "ui/desktop/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

// What one reading of a command line yields: the parsed result, and the texts written to the two
// streams, kept apart so that a test can tell which of them was used.
struct Answer {
    CommandLine line;
    std::string output;
    std::string errors;
};

// The program's name, then args; points into args.
std::vector<char *> argvOf(std::vector<std::string> &args) {
    // The name goes in before any pointer is taken, because inserting can move the strings. For
    // the same reason the caller must keep args alive and unchanged while it uses the result. No
    // null pointer is appended, so the count has to be passed along.
    args.insert(args.begin(), "norvane");
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    return argv;
}

// Takes its arguments by value, as argvOf() puts the program's name into them, and gives the
// reader string streams in place of the process's own.
Answer read(std::vector<std::string> args) {
    std::vector<char *> argv = argvOf(args);
    std::ostringstream out, err;
    const CommandLine line = readCommandLine(int(argv.size()), argv.data(), out, err);
    return {line, out.str(), err.str()};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndEnd) {
    // --help wins although --minimized stands before it: the result carries an exit code.
    const Answer help = read({"--minimized", "--help"});
    EXPECT_EQ(help.line.exitCode, 0);
    EXPECT_TRUE(help.output.starts_with("使い方: norvane [--minimized]\n")) << help.output;
    for (const char *option : {"--minimized", "--help", "--version"})
        EXPECT_NE(help.output.find(std::string("\n  ") + option), std::string::npos) << option;

    const Answer version = read({"--version"});
    EXPECT_EQ(version.line.exitCode, 0);
    EXPECT_EQ(version.output, "Norvane 2014.07.02\n");
}

TEST(CommandLine, MinimizedStartsTheProgramAndQtsOptionsAreLeftToQt) {
    const Answer minimized = read({"-platform", "offscreen", "--minimized"});
    // No exit code means that the program goes on to start; a value, even 0, means that it ends
    // with that status.
    EXPECT_EQ(minimized.line.exitCode, std::nullopt);
    EXPECT_TRUE(minimized.line.minimized);
    EXPECT_EQ(minimized.output, "");
    EXPECT_FALSE(read({"-style", "fusion"}).line.minimized);
    // These cover the forms an option of Qt can take: two dashes, a value in the next argument, no
    // value, and a value after an equals sign. A value such as xcb must be skipped along with its
    // option, or it would be refused like the stray notes.txt below.
    for (const std::vector<std::string> &qtOptions :
         {std::vector<std::string>{"--platform", "xcb", "-reverse", "-style=fusion"}, {"-session", "1a2b"}}) {
        const Answer answer = read(qtOptions);
        EXPECT_EQ(answer.line.exitCode, std::nullopt) << qtOptions[0];
        EXPECT_EQ(answer.errors, "") << qtOptions[0];
    }
}

struct WrongLine {
    std::vector<std::string> args;
    std::string firstLine;
};

// Each mistake ends with status 1 and one line that names it, before anything else is done.
TEST(CommandLine, EveryMistakeEndsWithStatusOneAndSaysWhichArgument) {
    // The faulty argument comes last in each case, which is why args.back() labels the failures.
    // An option without its value and one with an empty value after the equals sign get different
    // messages.
    const WrongLine cases[] = {
        {{"--bogus"}, "norvane: 不明なオプション「--bogus」です。\n"},
        {{"--minimized", "-x"}, "norvane: 不明なオプション「-x」です。\n"},
        {{"--minimized=yes"}, "norvane: 不明なオプション「--minimized=yes」です。\n"},
        {{"notes.txt"}, "norvane: 引数「notes.txt」は使えません。\n"},
        {{"-platform"}, "norvane: オプション「-platform」には値が必要です。\n"},
        {{"-style="}, "norvane: 不明なオプション「-style=」です。\n"},
    };
    for (const WrongLine &wrong : cases) {
        const Answer answer = read(wrong.args);
        EXPECT_EQ(answer.line.exitCode, 1) << wrong.args.back();
        EXPECT_EQ(answer.output, "") << wrong.args.back();
        // The expected text ends in a line break, so the whole first line is compared, while
        // further lines may follow it.
        EXPECT_TRUE(answer.errors.starts_with(wrong.firstLine)) << answer.errors;
    }
}

// A null pointer stands for a variable that is not set. An empty expected platform means that
// QT_QPA_PLATFORM is left unset, since qgetenv() gives an empty array for that.
struct PlatformCase {
    const char *waylandDisplay;
    const char *display;
    const char *chosenPlatform;
    std::vector<std::string> args;
    QByteArray platform;
};

// Under Wayland the windows go to XWayland where it runs, unless the user chose a platform.
TEST(CommandLine, WaylandSessionsRunOnXWaylandWhereItRunsUnlessAPlatformIsChosen) {
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    // With both displays present, Qt is told to try xcb first and then wayland; without DISPLAY,
    // wayland alone. A platform already in the variable stays as it is. One given as an argument,
    // or a session without Wayland, leaves the variable unset.
    const PlatformCase cases[] = {
        {"wayland-0", ":0", nullptr, {}, "xcb;wayland"},
        {"wayland-0", nullptr, nullptr, {}, "wayland"},
        {"wayland-0", ":0", "wayland", {}, "wayland"},
        {"wayland-0", ":0", nullptr, {"-platform", "wayland"}, ""},
        {nullptr, ":0", nullptr, {}, ""},
    };
    const auto set = [](const char *name, const char *value) {
        value ? qputenv(name, value) : qunsetenv(name);
    };
    for (const PlatformCase &c : cases) {
        set("WAYLAND_DISPLAY", c.waylandDisplay);
        set("DISPLAY", c.display);
        set("QT_QPA_PLATFORM", c.chosenPlatform);
        std::vector<std::string> args = c.args;
        std::vector<char *> argv = argvOf(args);
        preferXWayland(int(argv.size()), argv.data());
        // The distance from the start of the array is the case's index, which names the failing
        // case.
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.platform) << "case " << &c - cases;
    }
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", savedDisplay);
    qputenv("QT_QPA_PLATFORM", savedPlatform);
}

} // namespace
