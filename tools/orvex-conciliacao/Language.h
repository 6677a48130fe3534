#pragma once

#include <QLocale>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace orvexcli {

enum class Language { Portuguese, Spanish, English };

// --language (pt, es, en, or 1 to 3 as orvex-host takes them) when given,
// else the locale of LC_ALL, LC_MESSAGES or LANG; Portuguese by default.
// Throws CliError for a --language it does not know.
Language chooseLanguage(const QStringList& arguments);

// The locale amounts are shown in.
QLocale localeOf(Language language);

// Installs the program's translations and those of the cores it runs; none
// for Portuguese.
std::vector<std::unique_ptr<QTranslator>> installTranslation(Language language);

} // namespace orvexcli
