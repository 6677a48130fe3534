#include "Language.h"

#include "CliError.h"
#include "Text.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

#include <optional>

namespace orvexcli {

namespace {

std::optional<Language> fromName(const QString& text) {
    const QString key = text.trimmed().toLower();
    if (key == QLatin1String("1") || key.startsWith(QLatin1String("pt")))
        return Language::Portuguese;
    if (key == QLatin1String("2") || key.startsWith(QLatin1String("es")))
        return Language::Spanish;
    if (key == QLatin1String("3") || key.startsWith(QLatin1String("en")))
        return Language::English;
    return std::nullopt;
}

// The value of --language, from the raw arguments: the language is needed
// before the options are parsed, so that their errors are worded in it.
std::optional<QString> languageArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--language") && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (argument.startsWith(QLatin1String("--language=")))
            return argument.mid(11);
    }
    return std::nullopt;
}

} // namespace

Language chooseLanguage(const QStringList& arguments) {
    if (const std::optional<QString> given = languageArgument(arguments)) {
        if (const std::optional<Language> language = fromName(*given))
            return *language;
        // No translation is installed yet: the message stays Portuguese.
        throw CliError(tr("--language: \"%1\" não é um idioma (pt, es, en).").arg(*given));
    }
    // The first of the variables that is set decides, as for any program.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        return fromName(value).value_or(Language::Portuguese);
    }
    return Language::Portuguese;
}

QLocale localeOf(Language language) {
    switch (language) {
    case Language::Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case Language::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::Portuguese:
        break;
    }
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

std::vector<std::unique_ptr<QTranslator>> installTranslation(Language language) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    if (language == Language::Portuguese)
        return installed;
    // The program's own texts and those of the import and reconciliation
    // cores it runs (their messages, the inconsistency texts).
    const QString suffix =
        language == Language::Spanish ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm");
    QDirIterator files(QStringLiteral(":/i18n"), {QLatin1Char('*') + suffix}, QDir::Files);
    while (files.hasNext()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(files.next()))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed.push_back(std::move(translator));
    }
    return installed;
}

} // namespace orvexcli
