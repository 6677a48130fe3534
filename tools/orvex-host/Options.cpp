#include "Options.h"

#include "HostError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvexhost {

namespace {

int parseChoice(const QString& text, const QString& option, int minimum, int maximum) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        throw HostError(QStringLiteral("--%1: \"%2\" não é um número de %3 a %4.")
                            .arg(option, text)
                            .arg(minimum)
                            .arg(maximum));
    }
    return value;
}

} // namespace

QString defaultDatabase() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QStringLiteral("sqlite:") + QDir(folder).filePath(QStringLiteral("orvex/demo/orvex.db"));
}

QString defaultModule() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libconciliacao.so"));
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(ORVEX_MODULE_PATH);
}

Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Host de referência do módulo de conciliação bancária: abre o banco de dados, "
        "carrega libconciliacao.so e mostra a janela de conciliação."));
    parser.addHelpOption();
    const QCommandLineOption db(
        QStringLiteral("db"),
        QStringLiteral("Banco de dados: sqlite:ARQUIVO, postgresql://... ou parâmetros "
                       "chave=valor. A senha vem da conexão, de PGPASSWORD ou de "
                       "~/.pgpass. Padrão: %1")
            .arg(defaultDatabase()),
        QStringLiteral("conexão"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 português (padrão), 2 espanhol, 3 inglês."),
                                      QStringLiteral("1|2|3"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"),
                                     QStringLiteral("Empresa da sessão (padrão 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"),
                                      QStringLiteral("Mostra a janela sem bloquear (não modal)."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Grava um PNG da janela assim que ela for desenhada e termina."),
        QStringLiteral("arquivo.png"));
    const QCommandLineOption createDemo(
        QStringLiteral("create-demo"),
        QStringLiteral("Cria o banco de demonstração quando o banco não existe ou está vazio."));
    const QCommandLineOption module(
        QStringLiteral("module"),
        QStringLiteral("O módulo a carregar. Padrão: %1").arg(defaultModule()),
        QStringLiteral("caminho"));
    parser.addOptions({db, language, company, modeless, screenshot, createDemo, module});

    if (!parser.parse(arguments))
        throw HostError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty()) {
        throw HostError(QStringLiteral("Argumento inesperado: %1")
                            .arg(parser.positionalArguments().constFirst()));
    }

    Options options;
    options.database = parser.isSet(db) ? parser.value(db) : defaultDatabase();
    options.language = parseChoice(parser.value(language), QStringLiteral("language"), 1, 3);
    options.company = parseChoice(parser.value(company), QStringLiteral("company"), 1, 999999);
    options.modeless = parser.isSet(modeless);
    options.createDemo = parser.isSet(createDemo);
    options.screenshot = parser.value(screenshot);
    options.module = parser.isSet(module) ? parser.value(module) : defaultModule();
    return options;
}

} // namespace orvexhost
