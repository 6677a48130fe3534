// orvex-conciliacao: the module's import and reconciliation without its
// windows, for statement files that arrive at night.
#include "CliError.h"
#include "Commands.h"
#include "Language.h"
#include "Options.h"
#include "Output.h"
#include "Text.h"

#include "db/DatabaseError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <exception>

namespace {

void report(const QString& message) {
    std::fprintf(stderr, "orvex-conciliacao: %s\n", message.toUtf8().constData());
}

int run(const orvexcli::Options& options, orvexcli::Output& output) {
    switch (options.command) {
    case orvexcli::Command::Import:
        return orvexcli::runImport(options, output);
    case orvexcli::Command::Conciliar:
        return orvexcli::runConciliar(options, output);
    case orvexcli::Command::Regras:
        return orvexcli::runRegras(options, output);
    case orvexcli::Command::Taxas:
        return orvexcli::runTaxas(options, output);
    case orvexcli::Command::Check:
        break;
    }
    return orvexcli::runCheck(options, output);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvex-conciliacao"));
    const QStringList arguments = QCoreApplication::arguments();

    std::vector<std::unique_ptr<QTranslator>> translation;
    orvexcli::Options options;
    try {
        const orvexcli::Language language = orvexcli::chooseLanguage(arguments);
        QLocale::setDefault(orvexcli::localeOf(language));
        translation = orvexcli::installTranslation(language);
        options = orvexcli::parseOptions(arguments);
    } catch (const orvexcli::CliError& error) {
        report(error.message());
        return orvexcli::Failed;
    }
    if (options.help) {
        std::fputs(orvexcli::usage().toUtf8().constData(), stdout);
        return orvexcli::Done;
    }

    orvexcli::Output output(options.json);
    int status = orvexcli::Failed;
    try {
        status = run(options, output);
    } catch (const orvexcli::Refusal& refusal) {
        report(refusal.message());
        output.document().insert(QStringLiteral("recusa"), refusal.code());
        output.document().insert(QStringLiteral("mensagem"), refusal.message());
        status = orvexcli::NeedsAttention;
    } catch (const orvexcli::CliError& error) {
        report(error.message());
        output.document().insert(QStringLiteral("erro"), error.message());
    } catch (const db::DatabaseError& error) {
        const QString message = orvexcli::databaseErrorText(error, options.verbose);
        report(message);
        output.document().insert(QStringLiteral("erro"), message);
    } catch (const std::exception& error) {
        const QString message = QString::fromLocal8Bit(error.what());
        report(message);
        output.document().insert(QStringLiteral("erro"), message);
    }
    output.finish(status);
    return status;
}
