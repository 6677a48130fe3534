// check: what each file holds, read by the module's readers without a
// database.
#include "CliError.h"
#include "Commands.h"
#include "Options.h"
#include "Output.h"
#include "ReadErrors.h"
#include "StatementReading.h"
#include "Text.h"
#include "import/core/LayoutGuess.h"

#include "import/core/StatementSource.h"

namespace orvexcli {

namespace {

QJsonObject summary(const ReadStatement& read) {
    const importcore::StatementFile& file = read.file;
    const LineSums sums = lineSums(file);
    QDate first, last;
    for (const importcore::StatementLine& line : file.lines) {
        if (!first.isValid() || line.date < first)
            first = line.date;
        if (!last.isValid() || line.date > last)
            last = line.date;
    }
    return {{QStringLiteral("lido"), true},
            {QStringLiteral("layout"), importcore::layoutName(file.layout)},
            {QStringLiteral("contas"), QJsonArray::fromStringList(read.accounts)},
            {QStringLiteral("extratos"), read.statements},
            {QStringLiteral("de"), jsonDay(first)},
            {QStringLiteral("ate"), jsonDay(last)},
            {QStringLiteral("lancamentos"), int(file.lines.size())},
            {QStringLiteral("saldoInicial"), jsonMoney(file.openingBalanceCents)},
            {QStringLiteral("totalDebito"), jsonMoney(sums.debitCents)},
            {QStringLiteral("totalCredito"), jsonMoney(sums.creditCents)}};
}

void printSummary(const Output& output, const QString& path, const QJsonObject& s,
                  const ReadStatement& read) {
    output.line(QStringLiteral("%1: %2").arg(path, s.value(QStringLiteral("layout")).toString()));
    for (const QString& account : read.accounts)
        output.line(QStringLiteral("  ") + tr("conta: %1").arg(account));
    if (read.statements > 1)
        output.line(QStringLiteral("  ") +
                    tr("extratos no arquivo: %1 (resumo do primeiro)").arg(read.statements));
    const auto date = [&s](const char* key) {
        return day(QDate::fromString(s.value(QLatin1String(key)).toString(), Qt::ISODate));
    };
    output.line(QStringLiteral("  ") + tr("período: %1 a %2").arg(date("de"), date("ate")));
    output.line(QStringLiteral("  ") + tr("lançamentos: %1").arg(read.file.lines.size()));
    output.line(QStringLiteral("  ") +
                tr("saldo inicial: %1").arg(money(read.file.openingBalanceCents)));
    // What the lines read add up to, not what the file says they do.
    const LineSums sums = lineSums(read.file);
    output.line(
        QStringLiteral("  ") +
        tr("débitos: %1  créditos: %2").arg(money(sums.debitCents), money(sums.creditCents)));
}

} // namespace

int runCheck(const Options& options, Output& output) {
    int status = Done;
    QJsonArray files;
    for (const QString& path : options.files) {
        QJsonObject object;
        try {
            const QByteArray bytes = importcore::readStatementFile(path);
            if (lineCount(bytes) > ProgressLines)
                Output::progress(tr("%1: lendo %2 linhas...").arg(path).arg(lineCount(bytes)));
            const ReadStatement read = readStatement(bytes, options.layout);
            object = summary(read);
            printSummary(output, path, object, read);
        } catch (const importcore::ReadError& error) {
            object = readErrorJson(error);
            output.line(QStringLiteral("%1: ").arg(path) +
                        tr("erro: %1").arg(readErrorText(error)));
            status = Failed;
        }
        object.insert(QStringLiteral("arquivo"), path);
        files.append(object);
    }
    output.document().insert(QStringLiteral("comando"), QStringLiteral("check"));
    output.document().insert(QStringLiteral("arquivos"), files);
    return status;
}

} // namespace orvexcli
