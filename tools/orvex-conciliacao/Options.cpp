/*
 * Turns the command line into one Options value, or throws CliError with a message for the user.
 * parseOptions is the entry point: it lets QCommandLineParser split the arguments, takes the first
 * positional one as the command and the rest as files, then applies the rules of that command. The
 * small helpers either convert one option's value or check which options are present, and throw at
 * the first problem, so the order of the checks decides which error is seen. The regras and taxas
 * commands have several forms each and are handled by functions of their own, which fill the same
 * Options. Values shared by several commands, such as the company and the account, are converted
 * last, once their presence has been settled.
 */
#include "Options.h"

#include "CliError.h"
#include "Text.h"

#include <QCommandLineParser>

#include <limits>

namespace orvexcli {

// parseOptions throws this text as the error when no command is given; for --help it only sets a
// flag and leaves the printing to its caller. A change to an option or to its rules below has to
// be repeated here by hand, since nothing derives this text from the parser's table.
QString usage() {
    return tr("Uso:\n"
              "  orvex-conciliacao import --db CONEXÃO --empresa N --conta NÚMERO "
              "[--layout febraban|txt|ofx|camt|mt940] [--de DATA --ate DATA] ARQUIVO...\n"
              "  orvex-conciliacao conciliar --db CONEXÃO --empresa N --conta NÚMERO --data DATA\n"
              "  orvex-conciliacao check [--layout febraban|txt|ofx|camt|mt940] ARQUIVO...\n"
              "  orvex-conciliacao regras --db CONEXÃO --banco N\n"
              "  orvex-conciliacao regras --db CONEXÃO --banco N --adiciona TEXTO "
              "--exato|--prefixo [--historico-credito C] [--historico-debito D]\n"
              "  orvex-conciliacao regras --db CONEXÃO --banco N "
              "[--layout febraban|txt|ofx|camt|mt940] --testa ARQUIVO\n"
              "  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO\n"
              "  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO --adiciona TEXTO "
              "--exato|--prefixo --adquirente NOME --percentual P [--valor-maximo V] "
              "--historico H\n"
              "  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO --exclui CÓDIGO\n"
              "\n"
              "CONEXÃO: sqlite:ARQUIVO, postgresql://usuário@servidor/banco ou parâmetros "
              "chave=valor, como no orvex-host; a senha vem de PGPASSWORD ou do arquivo de "
              "senhas (~/.pgpass), nunca da linha de comando.\n"
              "DATA: dd/mm/aaaa ou aaaa-mm-dd. NÚMERO: o número da conta; NÚMERO-DÍGITO quando "
              "mais de uma conta da empresa tem o mesmo número.\n"
              "Situação de saída: 0 tudo feito; 1 algum arquivo ou dia precisa de atenção "
              "(inconsistências, divergências, recusas); 2 erro de uso, de arquivo ou do banco "
              "de dados.\n"
              "\n"
              "Opções:\n"
              "  --json             um documento JSON na saída padrão\n"
              "  --usuario USUÁRIO  import, conciliar, regras: o usuário do ERP, cujos direitos "
              "valem como nas janelas (no PostgreSQL, o login); sem ela, o da conexão\n"
              "  --aceita-agrupamentos  conciliar: aceita os agrupamentos sugeridos sem "
              "alternativas e concilia de novo\n"
              "  --aceita-saldo     import, check: um saldo inicial que não segue o saldo final "
              "do extrato anterior não impede a gravação\n"
              "  --verbose          nos erros do banco de dados, também o texto técnico\n"
              "  --language IDIOMA  pt (padrão), es ou en; sem ela, LC_ALL, LC_MESSAGES ou LANG\n"
              "  --help             esta ajuda\n");
}

namespace {

// The name must match exactly, in lower case and without spaces: "Import" is an unknown command,
// whereas a layout name may be written in any case.
Command parseCommand(const QString& name) {
    if (name == QLatin1String("import"))
        return Command::Import;
    if (name == QLatin1String("conciliar"))
        return Command::Conciliar;
    if (name == QLatin1String("check"))
        return Command::Check;
    if (name == QLatin1String("regras"))
        return Command::Regras;
    if (name == QLatin1String("taxas"))
        return Command::Taxas;
    throw CliError(
        tr("Comando desconhecido: \"%1\" (import, conciliar, check, regras ou taxas).").arg(name));
}

// Trimmed and lowercased before comparing, so "OFX" and " ofx " both give Ofx. The error quotes
// the text as it was typed.
importcore::Layout parseLayout(const QString& text) {
    const QString key = text.trimmed().toLower();
    if (key == QLatin1String("febraban"))
        return importcore::Layout::Febraban;
    if (key == QLatin1String("txt"))
        return importcore::Layout::Txt;
    if (key == QLatin1String("ofx"))
        return importcore::Layout::Ofx;
    if (key == QLatin1String("camt"))
        return importcore::Layout::Camt;
    if (key == QLatin1String("mt940"))
        return importcore::Layout::Mt940;
    throw CliError(tr("--layout: \"%1\" não é febraban, txt, ofx, camt nem mt940.").arg(text));
}

// The option name comes without dashes, since it serves both for the lookup and for the message.
// An option that was not given has an empty value and would be reported as a bad date, so callers
// check its presence first.
QDate requiredDate(const QCommandLineParser& parser, const QString& option) {
    const QDate date = parseDate(parser.value(option));
    if (!date.isValid())
        throw CliError(tr("--%1: \"%2\" não é uma data (dd/mm/aaaa ou aaaa-mm-dd).")
                           .arg(option, parser.value(option)));
    return date;
}

// Looks at presence only: an option given with an empty value passes and is left to the code that
// reads the value. The first missing name in the list is the one reported, so the list's order is
// the order of the messages.
void require(const QCommandLineParser& parser, const QStringList& names) {
    for (const QString& name : names) {
        if (!parser.isSet(name))
            throw CliError(tr("Falta a opção --%1.").arg(name));
    }
}

// The counterpart of require: an option that has no effect on a command is an error instead of
// being silently ignored. The last argument is only text for the message, so it may name a form of
// the command, such as "regras sem --adiciona".
void refuse(const QCommandLineParser& parser, const QStringList& names, const QString& command) {
    for (const QString& name : names) {
        if (parser.isSet(name))
            throw CliError(tr("A opção --%1 não se aplica a %2.").arg(name, command));
    }
}

// Codes are the database's integers: a larger number is no code of any row.
qint64 positiveNumber(const QCommandLineParser& parser, const QString& option) {
    bool ok = false;
    // Read as 64 bits so that a number just past the 32-bit range still parses and gets the more
    // precise message below. Empty text, letters or a number beyond 64 bits clear ok.
    const qint64 value = parser.value(option).trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        throw CliError(tr("--%1: \"%2\" não é um código.").arg(option, parser.value(option)));
    // 2147483647 is accepted and 2147483648 is refused here.
    if (value > std::numeric_limits<qint32>::max())
        throw CliError(tr("--%1: %2 passa do maior código possível (%3).")
                           .arg(option, parser.value(option).trimmed())
                           .arg(std::numeric_limits<qint32>::max()));
    return value;
}

// regras: list, --adiciona or --testa.
void parseRegras(const QCommandLineParser& parser, Options& options) {
    const QString adiciona = QStringLiteral("adiciona"), testa = QStringLiteral("testa"),
                  exato = QStringLiteral("exato"), prefixo = QStringLiteral("prefixo"),
                  credito = QStringLiteral("historico-credito"),
                  debito = QStringLiteral("historico-debito");
    require(parser, {QStringLiteral("db"), QStringLiteral("banco")});
    refuse(parser,
           {QStringLiteral("empresa"), QStringLiteral("conta"), QStringLiteral("de"),
            QStringLiteral("ate"), QStringLiteral("data"), QStringLiteral("aceita-agrupamentos"),
            QStringLiteral("aceita-saldo")},
           QStringLiteral("regras"));
    // At this point the files are still the positional arguments. The test must come before they
    // are replaced by the values of --testa further down.
    if (!options.files.isEmpty())
        throw CliError(tr("regras lê arquivos só com --testa: %1").arg(options.files.constFirst()));
    options.banco = positiveNumber(parser, QStringLiteral("banco"));
    if (parser.isSet(adiciona) && parser.isSet(testa))
        throw CliError(tr("--adiciona e --testa não vão juntas."));
    // Listing and testing share this branch: values() returns one entry for each --testa given,
    // and an empty list when there is none. Two uses, --testa a.ofx --testa b.ofx, give two files.
    if (!parser.isSet(adiciona)) {
        refuse(parser, {exato, prefixo, credito, debito}, QStringLiteral("regras sem --adiciona"));
        options.files = parser.values(testa);
        return;
    }
    refuse(parser, {QStringLiteral("layout")}, QStringLiteral("regras --adiciona"));
    // Equal means both or neither, and both cases are refused; past this line exactly one of the
    // two is set, so testing --prefixo alone is enough to choose the form.
    if (parser.isSet(exato) == parser.isSet(prefixo))
        throw CliError(tr("--adiciona pede --exato ou --prefixo."));
    // The text is kept as typed, without trimming, so spaces at its ends stay part of it. Qt tells
    // a null string from an empty one; the lines below make sure the text handed on is never null.
    options.regra.texto = parser.value(adiciona);
    if (options.regra.texto.isNull())
        options.regra.texto = QStringLiteral("");
    options.regra.forma = parser.isSet(prefixo) ? importcore::HistoryRule::Form::Prefix
                                                : importcore::HistoryRule::Form::Exact;
    // Both history codes are optional, and one that is not given leaves its field as Options
    // initialises it.
    if (parser.isSet(credito))
        options.regra.credito = positiveNumber(parser, credito);
    if (parser.isSet(debito))
        options.regra.debito = positiveNumber(parser, debito);
}

// A decimal number with a comma or a point: "2,5" or "2.5".
double decimalNumber(const QCommandLineParser& parser, const QString& option) {
    bool ok = false;
    // The comma is always the decimal sign: "2,5" becomes "2.5", and "1,234" is read as 1.234.
    // Thousands separators are not supported, as "1.234,56" becomes "1.234.56" and fails. The
    // replacement works on a temporary copy, so the message still shows what was typed.
    const double value =
        parser.value(option).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw CliError(tr("--%1: \"%2\" não é um número.").arg(option, parser.value(option)));
    return value;
}

// taxas: list, --adiciona or --exclui, on one account.
void parseTaxas(const QCommandLineParser& parser, Options& options) {
    const QString adiciona = QStringLiteral("adiciona"), exclui = QStringLiteral("exclui"),
                  exato = QStringLiteral("exato"), prefixo = QStringLiteral("prefixo"),
                  adquirente = QStringLiteral("adquirente"),
                  percentual = QStringLiteral("percentual"),
                  maximo = QStringLiteral("valor-maximo"), historico = QStringLiteral("historico");
    // Only presence is checked here. The company and account values are converted by parseOptions
    // after this function returns.
    require(parser, {QStringLiteral("db"), QStringLiteral("empresa"), QStringLiteral("conta")});
    refuse(parser,
           {QStringLiteral("banco"), QStringLiteral("testa"), QStringLiteral("historico-credito"),
            QStringLiteral("historico-debito"), QStringLiteral("layout"), QStringLiteral("de"),
            QStringLiteral("ate"), QStringLiteral("data"), QStringLiteral("aceita-agrupamentos"),
            QStringLiteral("aceita-saldo")},
           QStringLiteral("taxas"));
    if (!options.files.isEmpty())
        throw CliError(tr("taxas não lê arquivos: %1").arg(options.files.constFirst()));
    if (parser.isSet(adiciona) && parser.isSet(exclui))
        throw CliError(tr("--adiciona e --exclui não vão juntas."));
    // Without --adiciona the command either removes the fee whose code follows --exclui or, with
    // neither option, lists. The options that describe a new fee are refused in both cases.
    if (!parser.isSet(adiciona)) {
        refuse(parser, {exato, prefixo, adquirente, percentual, maximo, historico},
               QStringLiteral("taxas sem --adiciona"));
        if (parser.isSet(exclui))
            options.excluiTaxa = positiveNumber(parser, exclui);
        return;
    }
    if (parser.isSet(exato) == parser.isSet(prefixo))
        throw CliError(tr("--adiciona pede --exato ou --prefixo."));
    // These three have no default when a fee is added; --valor-maximo is the only part of the
    // description that may be left out.
    require(parser, {adquirente, percentual, historico});
    // The text and its form go into the same regra fields that regras fills; what is particular to
    // a fee goes into taxa.
    options.regra.texto = parser.value(adiciona);
    if (options.regra.texto.isNull())
        options.regra.texto = QStringLiteral("");
    options.regra.forma = parser.isSet(prefixo) ? importcore::HistoryRule::Form::Prefix
                                                : importcore::HistoryRule::Form::Exact;
    options.taxa.adquirente = parser.value(adquirente);
    options.taxa.percentual = decimalNumber(parser, percentual);
    if (parser.isSet(maximo))
        options.taxa.valorMaximo = decimalNumber(parser, maximo);
    options.taxa.historico = positiveNumber(parser, historico);
}

} // namespace

// Returns an invalid date instead of throwing, so the caller words the error. "17/12/2026" and
// "2026-12-17" give the same day, and a day that does not exist, such as 31/02/2026, fails both
// forms.
QDate parseDate(const QString& text) {
    // Both forms whole: Qt's ISO reading would take the day of
    // "2026-12-17; drop" and leave the rest unread.
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    return date;
}

// The arguments must include the program name first, as QCommandLineParser skips it. The steps
// depend on each other: the command is known before the refusals, and the refusals and
// requirements run before the shared values are read.
Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // By default Qt would read -db as the two short options -d and -b; in this mode it means --db.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString valueName = QStringLiteral("valor");
    // Entries with a value name take a value, the others are switches. The descriptions are empty
    // because usage() holds the help text. --language is read earlier, by chooseLanguage, but must
    // be declared here or the parser would reject it as unknown. A new option also needs a place
    // in the refusal lists of the commands it does not apply to.
    parser.addOptions({
        {QStringLiteral("db"), QString(), valueName},
        {QStringLiteral("empresa"), QString(), valueName},
        {QStringLiteral("conta"), QString(), valueName},
        {QStringLiteral("layout"), QString(), valueName},
        {QStringLiteral("de"), QString(), valueName},
        {QStringLiteral("ate"), QString(), valueName},
        {QStringLiteral("data"), QString(), valueName},
        {QStringLiteral("language"), QString(), valueName},
        {QStringLiteral("usuario"), QString(), valueName},
        {QStringLiteral("banco"), QString(), valueName},
        {QStringLiteral("adiciona"), QString(), valueName},
        {QStringLiteral("testa"), QString(), valueName},
        {QStringLiteral("historico-credito"), QString(), valueName},
        {QStringLiteral("historico-debito"), QString(), valueName},
        {QStringLiteral("adquirente"), QString(), valueName},
        {QStringLiteral("percentual"), QString(), valueName},
        {QStringLiteral("valor-maximo"), QString(), valueName},
        {QStringLiteral("historico"), QString(), valueName},
        {QStringLiteral("exclui"), QString(), valueName},
        {QStringLiteral("exato"), QString()},
        {QStringLiteral("prefixo"), QString()},
        {QStringLiteral("json"), QString()},
        {QStringLiteral("verbose"), QString()},
        {QStringLiteral("aceita-agrupamentos"), QString()},
        {QStringLiteral("aceita-saldo"), QString()},
        {{QStringLiteral("help"), QStringLiteral("h")}, QString()},
    });
    // parse() reports failure to the caller, whereas process() would print the error and end the
    // program by itself.
    if (!parser.parse(arguments))
        throw CliError(parser.errorText());
    Options options;
    // Answered before the command is looked at, so --help works alone. The other fields are then
    // left unfilled.
    if (parser.isSet(QStringLiteral("help"))) {
        options.help = true;
        return options;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw CliError(usage());

    // Options and positional arguments may be mixed: "--json import a.ofx" gives the command
    // import and the file a.ofx.
    const QString commandName = positional.takeFirst();
    options.command = parseCommand(commandName);
    options.files = positional;
    options.json = parser.isSet(QStringLiteral("json"));
    options.verbose = parser.isSet(QStringLiteral("verbose"));
    options.aceitaSaldo = parser.isSet(QStringLiteral("aceita-saldo"));
    // The layout is checked before the command's refusals, so an unknown layout name is reported
    // first even for a command that takes no layout.
    if (parser.isSet(QStringLiteral("layout")))
        options.layout = parseLayout(parser.value(QStringLiteral("layout")));

    const QString db = QStringLiteral("db"), empresa = QStringLiteral("empresa"),
                  conta = QStringLiteral("conta"), de = QStringLiteral("de"),
                  ate = QStringLiteral("ate"), data = QStringLiteral("data"),
                  layout = QStringLiteral("layout"), aceita = QStringLiteral("aceita-agrupamentos");
    // regras and taxas share some of these options and so keep their own refusal lists; the other
    // commands are covered here once.
    if (options.command != Command::Regras && options.command != Command::Taxas)
        refuse(parser,
               {QStringLiteral("banco"), QStringLiteral("adiciona"), QStringLiteral("testa"),
                QStringLiteral("historico-credito"), QStringLiteral("historico-debito"),
                QStringLiteral("exato"), QStringLiteral("prefixo")},
               commandName);
    // This one includes regras, which is why parseRegras does not refuse these options itself.
    if (options.command != Command::Taxas)
        refuse(parser,
               {QStringLiteral("adquirente"), QStringLiteral("percentual"),
                QStringLiteral("valor-maximo"), QStringLiteral("historico"),
                QStringLiteral("exclui")},
               commandName);
    switch (options.command) {
    case Command::Taxas:
        parseTaxas(parser, options);
        break;
    case Command::Regras:
        parseRegras(parser, options);
        break;
    case Command::Check:
        // check takes no connection, so everything that selects data in the database is refused;
        // --layout and --aceita-saldo remain.
        refuse(parser, {db, empresa, conta, de, ate, data, aceita, QStringLiteral("usuario")},
               QStringLiteral("check"));
        break;
    case Command::Import:
        require(parser, {db, empresa, conta});
        refuse(parser, {data, aceita}, QStringLiteral("import"));
        // Differs when only one end of the period is given. With neither, the period keeps its
        // initial value.
        if (parser.isSet(de) != parser.isSet(ate))
            throw CliError(tr("--de e --ate vêm juntas."));
        if (parser.isSet(de)) {
            options.period.first = requiredDate(parser, de);
            options.period.last = requiredDate(parser, ate);
            // Equal dates are accepted and mean a period of one day.
            if (options.period.last < options.period.first)
                throw CliError(QCoreApplication::translate(
                    "modulo", "ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por "
                              "favor verifique."));
        }
        break;
    case Command::Conciliar:
        require(parser, {db, empresa, conta, data});
        refuse(parser, {layout, de, ate, QStringLiteral("aceita-saldo")},
               QStringLiteral("conciliar"));
        options.data = requiredDate(parser, data);
        options.aceitaAgrupamentos = parser.isSet(aceita);
        if (!options.files.isEmpty())
            throw CliError(tr("conciliar não lê arquivos: %1").arg(options.files.constFirst()));
        break;
    }
    // This leaves import and check. conciliar and taxas have already refused files, and regras
    // needs them only for --testa.
    if (options.command != Command::Conciliar && options.command != Command::Regras &&
        options.command != Command::Taxas && options.files.isEmpty())
        throw CliError(tr("Informe ao menos um arquivo."));

    options.database = parser.value(db);
    options.usuario = parser.value(QStringLiteral("usuario")).trimmed();
    // A blank user is an error, because leaving the option out has a meaning of its own: the user
    // of the connection.
    if (parser.isSet(QStringLiteral("usuario")) && options.usuario.isEmpty())
        throw CliError(tr("--usuario: informe o usuário do ERP."));
    // Commands that need the company have already required it, and the others have refused it. A
    // number too large for an int clears ok and gets the same message as text that is not a
    // number.
    if (parser.isSet(empresa)) {
        bool ok = false;
        options.empresa = parser.value(empresa).trimmed().toInt(&ok);
        if (!ok || options.empresa <= 0)
            throw CliError(
                tr("--empresa: \"%1\" não é um código de empresa.").arg(parser.value(empresa)));
    }
    // Kept as text, since the account may carry its check digit, as in "12345-6". require()
    // accepts an empty value, so the blank case is caught here.
    options.conta = parser.value(conta).trimmed();
    if (parser.isSet(conta) && options.conta.isEmpty())
        throw CliError(tr("--conta: informe o número da conta corrente."));
    return options;
}

} // namespace orvexcli
