#include "Language.h"

#include "HostError.h"
#include "Text.h"

#include <QCoreApplication>

#include <cstring>

namespace orvexhost {

namespace {

// Qt's command-line parser words its help and its errors in English; these
// are the host's own words for them, in every language.
const struct {
    const char* qt;
    const char* own;
} parserWords[] = {
    {"Usage: %1", QT_TRANSLATE_NOOP("orvex-host", "Uso: %1")},
    {"[options]", QT_TRANSLATE_NOOP("orvex-host", "[opções]")},
    {"Options:", QT_TRANSLATE_NOOP("orvex-host", "Opções:")},
    {"Arguments:", QT_TRANSLATE_NOOP("orvex-host", "Argumentos:")},
    {"Displays help on commandline options.",
     QT_TRANSLATE_NOOP("orvex-host", "Mostra esta ajuda.")},
    {"Displays help including Qt specific options.",
     QT_TRANSLATE_NOOP("orvex-host", "Mostra esta ajuda com as opções próprias do Qt.")},
    {"Displays version information.", QT_TRANSLATE_NOOP("orvex-host", "Mostra a versão.")},
    {"Unknown option '%1'.", QT_TRANSLATE_NOOP("orvex-host", "Opção desconhecida: \"%1\".")},
    {"Unknown options: %1.", QT_TRANSLATE_NOOP("orvex-host", "Opções desconhecidas: %1.")},
    {"Missing value after '%1'.",
     QT_TRANSLATE_NOOP("orvex-host", "Falta o valor depois de \"%1\".")},
    {"Unexpected value after '%1'.",
     QT_TRANSLATE_NOOP("orvex-host", "Valor inesperado depois de \"%1\".")},
};

// The host's translation file, and the parser's words through it: in a
// Portuguese session no file is loaded and the words are the sources.
class HostTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (std::strcmp(context, "QCommandLineParser") != 0)
            return QTranslator::translate(context, sourceText, disambiguation, n);
        for (const auto& word : parserWords) {
            if (std::strcmp(word.qt, sourceText) != 0)
                continue;
            const QString own = QTranslator::translate("orvex-host", word.own);
            return own.isEmpty() ? QString::fromUtf8(word.own) : own;
        }
        return {};
    }
};

} // namespace

int parseLanguage(const QString& text) {
    static const QStringList names[] = {
        {QStringLiteral("pt"), QStringLiteral("pt_br"), QStringLiteral("pt-br"),
         QStringLiteral("portuguese"), QStringLiteral("português"), QStringLiteral("portugues")},
        {QStringLiteral("es"), QStringLiteral("spanish"), QStringLiteral("espanhol"),
         QStringLiteral("español"), QStringLiteral("espanol")},
        {QStringLiteral("en"), QStringLiteral("english"), QStringLiteral("inglês"),
         QStringLiteral("ingles")}};
    const QString key = text.trimmed().toLower();
    for (int language = 1; language <= 3; ++language) {
        if (key == QString::number(language) || names[language - 1].contains(key))
            return language;
    }
    throw HostError(
        tr("--language: \"%1\" não é um idioma (1 ou pt, 2 ou es, 3 ou en).").arg(text));
}

int languageOfArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--language") && i + 1 < arguments.size())
            return parseLanguage(arguments.at(i + 1));
        if (argument.startsWith(QLatin1String("--language=")))
            return parseLanguage(argument.mid(11));
    }
    return 1;
}

Translations installTranslation(int language) {
    Translations installed;
    installed.push_back(std::make_unique<HostTranslator>());
    if (language != 1) {
        installed.push_back(std::make_unique<QTranslator>());
        const QString suffix = language == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm");
        const QString files[] = {QStringLiteral(":/i18n/orvex-host") + suffix,
                                 QStringLiteral(":/i18n/orvex_hostdb") + suffix};
        for (std::size_t i = 0; i < installed.size(); ++i) {
            if (!installed[i]->load(files[i]))
                qWarning("Translation %s is unreadable", qPrintable(files[i]));
        }
    }
    for (const auto& translator : installed)
        QCoreApplication::installTranslator(translator.get());
    return installed;
}

} // namespace orvexhost
