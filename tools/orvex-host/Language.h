#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace orvexhost {

// 1 Portuguese, 2 Spanish, 3 English, from a number or from the language's
// code or name in English or Portuguese. Throws HostError.
int parseLanguage(const QString& text);

// The language --language names in the raw arguments, 1 when absent: the
// help and the start-up messages are worded in it before the options are
// parsed. Throws HostError, in Portuguese, when the value names none.
int languageOfArguments(const QStringList& arguments);

using Translations = std::vector<std::unique_ptr<QTranslator>>;

// The host's own texts in the language, Qt's command-line parser's words
// and the host database's messages among them; the texts follow it while
// the returned objects live.
Translations installTranslation(int language);

} // namespace orvexhost
