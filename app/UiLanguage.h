// Which of the program's languages the windows speak.
#pragma once

#include "core/AppSettings.h"

#include <QStringList>

// "ja" or "en". Automatic follows the desktop's UI languages (QLocale::uiLanguages(), the
// preferred first): the first that the program has a translation for decides; Japanese, the
// language the program is written in, where none has one (the C locale among them).
QString uiLanguage(DisplayLanguage choice, const QStringList &desktopLanguages);
