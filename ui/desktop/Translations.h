// The windows' texts in the language chosen at start-up: the program's translation from its
// resources (none for Japanese, the language its texts are written in) and Qt's own texts (the
// standard buttons, the input box, the file chooser) from Qt's translations folder.
#pragma once

#include <QTranslator>
#include <memory>

// The program's translation into language ("en"); null for "ja" or a language it lacks.
std::unique_ptr<QTranslator> programTranslation(const QString &language);

struct Translations {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};
// Installed on the application; a translation that is not installed stays null.
Translations installTranslations(const QString &language);
