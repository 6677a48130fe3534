#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

namespace host {

// Qt's own texts (standard buttons, calendar, print and file dialogs) in the
// language of locale, from the translations Qt ships; installed until the
// translator is destroyed. Null when Qt has no translation for the locale.
std::unique_ptr<QTranslator> installQtTranslation(const QLocale& locale);

// The locale of the module's interface language: 1 Portuguese, 2 Spanish,
// 3 English.
QLocale localeOfLanguage(int language);

} // namespace host
