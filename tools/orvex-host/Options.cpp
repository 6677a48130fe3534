#include "Options.h"

#include "HostError.h"
#include "Language.h"
#include "Text.h"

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
        throw HostError(tr("--%1: \"%2\" não é um número de %3 a %4.")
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
    // Beside the program, then where the install puts it, then where the
    // build does; the installed place is the one a missing module names.
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral(ORVEX_MODULE_INSTALLED)));
    for (const QString& path :
         {folder.filePath(QStringLiteral("libconciliacao.so")), installed,
          QDir::cleanPath(folder.filePath(QStringLiteral(ORVEX_MODULE_BUILT)))}) {
        if (QFileInfo::exists(path))
            return path;
    }
    return installed;
}

Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Host de referência do módulo de conciliação bancária: abre o banco de dados, "
           "carrega libconciliacao.so e mostra a janela principal com o Painel de Conciliação; "
           "o menu Financeiro leva ao Lançamento de Extrato Bancário e à Conciliação Bancária "
           "(--window abre uma delas direto)."));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"),
                                tr("Banco de dados: sqlite:ARQUIVO, postgresql://... ou parâmetros "
                                   "chave=valor. A senha vem da conexão, de PGPASSWORD ou de "
                                   "~/.pgpass. Padrão: %1")
                                    .arg(defaultDatabase()),
                                tr("conexão"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        tr("1 ou pt português (padrão), 2 ou es espanhol, 3 ou en inglês."), tr("idioma"),
        QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), tr("Empresa da sessão (padrão 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"),
                                      tr("Mostra a janela sem bloquear (não modal)."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        tr("Grava um PNG da janela assim que ela for desenhada e termina."), tr("arquivo.png"));
    const QCommandLineOption createDemo(
        QStringLiteral("create-demo"),
        tr("Cria o banco de demonstração quando o banco não existe ou está vazio, e "
           "o refaz com as datas de hoje quando ele é de um dia anterior."));
    const QCommandLineOption resetDemo(
        QStringLiteral("reset-demo"),
        tr("Apaga o banco de demonstração e o cria de novo (recomeçar depois de "
           "conciliar). Recusado num banco que não é de demonstração."));
    const QCommandLineOption module(QStringLiteral("module"),
                                    tr("O módulo a carregar. Padrão: %1").arg(defaultModule()),
                                    tr("caminho"));
    const QCommandLineOption window(
        QStringLiteral("window"),
        tr("Abre direto uma janela do módulo: extrato (Lançamento de Extrato "
           "Bancário) ou conciliacao (Conciliação Bancária). Sem esta opção, a "
           "janela principal com o menu Financeiro."),
        tr("janela"));
    const QCommandLineOption account(
        QStringLiteral("account"),
        tr("Digita este número de conta corrente na janela aberta e sai do campo, "
           "como o operador: o número de várias contas abre a pesquisa, que "
           "pergunta qual."),
        tr("número"));
    const QCommandLineOption sinceDays(
        QStringLiteral("since-days"),
        tr("Na janela de extratos, o período começa N dias antes de hoje."), QStringLiteral("N"));
    parser.addOptions({db, language, company, modeless, screenshot, createDemo, resetDemo, module,
                       window, account, sinceDays});

    if (!parser.parse(arguments))
        throw HostError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty()) {
        throw HostError(
            tr("Argumento inesperado: %1").arg(parser.positionalArguments().constFirst()));
    }

    Options options;
    options.database = parser.isSet(db) ? parser.value(db) : defaultDatabase();
    options.language = parseLanguage(parser.value(language));
    options.company = parseChoice(parser.value(company), QStringLiteral("company"), 1, 999999);
    options.modeless = parser.isSet(modeless);
    options.resetDemo = parser.isSet(resetDemo);
    options.createDemo = parser.isSet(createDemo) || options.resetDemo;
    options.screenshot = parser.value(screenshot);
    options.module = parser.isSet(module) ? parser.value(module) : defaultModule();
    options.window = parser.value(window).trimmed().toLower();
    if (!options.window.isEmpty() && options.window != QLatin1String("extrato") &&
        options.window != QLatin1String("conciliacao"))
        throw HostError(
            tr("--window: \"%1\" não é extrato nem conciliacao.").arg(parser.value(window)));
    options.account = parser.value(account).trimmed();
    if (parser.isSet(sinceDays))
        options.sinceDays =
            parseChoice(parser.value(sinceDays), QStringLiteral("since-days"), 0, 3650);
    return options;
}

} // namespace orvexhost
