/*
 * Loads the two translators for a language and installs those that loaded; the caller must keep
 * the result, since a QTranslator that is destroyed is also removed from the application.
 */
#include "ui/desktop/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

std::unique_ptr<QTranslator> loaded(const QString &name, const QString &folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> installed(std::unique_ptr<QTranslator> translator) {
    // A translator that is refused is deleted here, so a result that is not null is installed.
    if (!translator || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

std::unique_ptr<QTranslator> programTranslation(const QString &language) {
    if (language == u"ja")
        return nullptr;
    return loaded(QStringLiteral("norvane_") + language, QStringLiteral(":/i18n"));
}

Translations installTranslations(const QString &language) {
    // Braces evaluate left to right, so Qt's texts are installed last and searched first.
    return {installed(programTranslation(language)),
            installed(loaded(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))};
}
