#include "ui/desktop/CommandLine.h"
#include "app/UiLanguage.h"
#include "ui/ProgramVersion.h"
#include "ui/desktop/Translations.h"

#include <QLocale>

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

namespace {

const char *const HelpText =
    QT_TRANSLATE_NOOP("CommandLine", "使い方: norvane [--minimized]\n"
                                     "入渠・遠征・建造のタイマーとスケジューラ\n"
                                     "\n"
                                     "  --minimized  ウィンドウを開かずトレイに入れて起動する"
                                     "(トレイが5秒以内に現れなければ通常どおり開く)\n"
                                     "  --help       この説明を表示して終了する\n"
                                     "  --version    版を表示して終了する\n");

// Before the application exists only the desktop's language is known, not the one the settings
// file may choose. The argument, if any, replaces "%1".
std::string translated(const char *source, const std::string &argument = {}) {
    const std::unique_ptr<QTranslator> translation =
        programTranslation(uiLanguage(DisplayLanguage::Automatic, QLocale::system().uiLanguages()));
    QString text = translation ? translation->translate("CommandLine", source) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (!argument.empty())
        text = text.arg(QString::fromLocal8Bit(argument.c_str()));
    return text.toStdString();
}

// Qt's own options, which Qt reads once the application object exists; a wrong one would end the
// process there, with a display or without, so each is checked here first. Qt takes them with one
// dash or two.
const std::string_view QtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowtitle",
                                               "title",
                                               "qwindowicon",
                                               "icon",
                                               "session",
                                               "display",
                                               "name",
                                               "style",
                                               "stylesheet",
                                               "qmljsdebugger",
                                               "visual"};
const std::string_view QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

bool is(const char *arg, const char *option) {
    return std::strcmp(arg, option) == 0;
}

// The option's name without its dashes, or empty for an argument that is no option.
std::string_view optionName(const char *arg) {
    std::string_view name(arg);
    if (!name.starts_with('-') || name == "-")
        return {};
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    return name;
}

bool among(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// "-style=fusion": the value joined to a Qt option that takes one.
bool qtOptionWithJoinedValue(std::string_view name) {
    const std::size_t equals = name.find('=');
    return equals != std::string_view::npos && equals + 1 < name.size() &&
           among(name.substr(0, equals), QtOptionsWithValue);
}

CommandLine failure(std::ostream &err, const char *text, const char *arg) {
    err << "norvane: " << translated(text, arg) << '\n'
        << translated(QT_TRANSLATE_NOOP("CommandLine", "詳しくは norvane --help を見てください。")) << '\n';
    CommandLine line;
    line.exitCode = 1;
    return line;
}

} // namespace

CommandLine readCommandLine(int argc, char **argv, std::ostream &out, std::ostream &err) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = optionName(argv[i]);
        if (is(argv[i], "--help")) {
            out << translated(HelpText);
            line.exitCode = 0;
            return line;
        }
        if (is(argv[i], "--version")) {
            out << "Norvane " << ProgramVersion << '\n';
            line.exitCode = 0;
            return line;
        }
        if (is(argv[i], "--minimized"))
            line.minimized = true;
        else if (among(name, QtFlags) || qtOptionWithJoinedValue(name))
            continue;
        else if (among(name, QtOptionsWithValue) && i + 1 < argc)
            ++i;
        else if (among(name, QtOptionsWithValue))
            return failure(err, QT_TRANSLATE_NOOP("CommandLine", "オプション「%1」には値が必要です。"),
                           argv[i]);
        else if (name.empty())
            return failure(err, QT_TRANSLATE_NOOP("CommandLine", "引数「%1」は使えません。"), argv[i]);
        else
            return failure(err, QT_TRANSLATE_NOOP("CommandLine", "不明なオプション「%1」です。"), argv[i]);
    }
    return line;
}

void preferXWayland(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (is(argv[i], "-platform") || is(argv[i], "--platform"))
            return;
    // Without XWayland Qt's X11 platform would only complain that it found no display.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland" : "xcb;wayland");
}
