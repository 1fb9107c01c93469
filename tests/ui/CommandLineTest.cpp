// The program's options, read before any window system is touched.
#include "ui/desktop/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

struct Answer {
    CommandLine line;
    std::string output;
};

// The program's name, then args; points into args.
std::vector<char *> argvOf(std::vector<std::string> &args) {
    args.insert(args.begin(), "norvane");
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    return argv;
}

Answer read(std::vector<std::string> args) {
    std::vector<char *> argv = argvOf(args);
    std::ostringstream out;
    const CommandLine line = readCommandLine(int(argv.size()), argv.data(), out);
    return {line, out.str()};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndEnd) {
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
    EXPECT_EQ(minimized.line.exitCode, std::nullopt);
    EXPECT_TRUE(minimized.line.minimized);
    EXPECT_EQ(minimized.output, "");
    EXPECT_FALSE(read({"-style", "fusion"}).line.minimized);
}

struct PlatformCase {
    const char *waylandDisplay;
    const char *chosenPlatform;
    std::vector<std::string> args;
    QByteArray platform;
};

// Under Wayland the windows go to XWayland, unless the user chose a platform.
TEST(CommandLine, WaylandSessionsRunOnXWaylandUnlessAPlatformIsChosen) {
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const PlatformCase cases[] = {
        {"wayland-0", nullptr, {}, "xcb;wayland"},
        {"wayland-0", "wayland", {}, "wayland"},
        {"wayland-0", nullptr, {"-platform", "wayland"}, ""},
        {nullptr, nullptr, {}, ""},
    };
    for (const PlatformCase &c : cases) {
        c.waylandDisplay ? qputenv("WAYLAND_DISPLAY", c.waylandDisplay) : qunsetenv("WAYLAND_DISPLAY");
        c.chosenPlatform ? qputenv("QT_QPA_PLATFORM", c.chosenPlatform) : qunsetenv("QT_QPA_PLATFORM");
        std::vector<std::string> args = c.args;
        std::vector<char *> argv = argvOf(args);
        preferXWayland(int(argv.size()), argv.data());
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.platform) << "case " << &c - cases;
    }
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", savedPlatform);
}

} // namespace
