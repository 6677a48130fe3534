/*
 * Loads and installs the qtbase translation for a locale, and maps the module's language numbers
 * to locales.
 */
#include "host/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace host {

std::unique_ptr<QTranslator> installQtTranslation(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // Qt keeps only the raw pointer, so the text lasts just as long as the caller holds the
    // returned object.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

QLocale localeOfLanguage(int language) {
    switch (language) {
    case 2:
        return QLocale(QLocale::Spanish);
    case 3:
        return QLocale(QLocale::English);
    // Language 1 and unknown numbers both end here.
    default:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

} // namespace host
