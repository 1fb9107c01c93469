// Qt's own texts (the standard buttons, the input box, the file chooser) in Japanese, like every
// text of the program: Qt's translation qtbase_ja from Qt's translations folder.
#pragma once

#include <QTranslator>
#include <memory>

// Installed on the application; null when the translation is not installed.
std::unique_ptr<QTranslator> installQtJapanese();
