#include "ui/desktop/CommandLine.h"
#include "app/UiLanguage.h"
#include "ui/ProgramVersion.h"
#include "ui/desktop/Translations.h"

#include <QLocale>

#include <cstring>

namespace {

const char *const HelpText =
    QT_TRANSLATE_NOOP("CommandLine", "使い方: norvane [--minimized]\n"
                                     "入渠・遠征・建造のタイマーとスケジューラ\n"
                                     "\n"
                                     "  --minimized  ウィンドウを開かずトレイに入れて起動する"
                                     "(トレイがなければ通常どおり開く)\n"
                                     "  --help       この説明を表示して終了する\n"
                                     "  --version    版を表示して終了する\n");

// Before the application exists only the desktop's language is known, not the one the settings
// file may choose.
std::string helpText() {
    const std::unique_ptr<QTranslator> translation =
        programTranslation(uiLanguage(DisplayLanguage::Automatic, QLocale::system().uiLanguages()));
    const QString translated = translation ? translation->translate("CommandLine", HelpText) : QString();
    return translated.isEmpty() ? std::string(HelpText) : translated.toStdString();
}

bool is(const char *arg, const char *option) {
    return std::strcmp(arg, option) == 0;
}

} // namespace

CommandLine readCommandLine(int argc, char **argv, std::ostream &out) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "--help")) {
            out << helpText();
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
    }
    return line;
}

void preferXWayland(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (is(argv[i], "-platform") || is(argv[i], "--platform"))
            return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
