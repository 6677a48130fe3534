/*
 * Finds out how a given bank lays out its FEBRABAN 240 files: the columns of the history and
 * document texts, and whether its trailers declare a closing balance and totals. The row of the
 * bank's code is the single source, read by bankLayout; the two other functions go through it, one
 * to choose a layout for reading, the other to word a notice. A bank without a row is an ordinary
 * case, answered by an empty optional.
 */
#include "import/core/FebrabanProfiles.h"
#include "import/core/Texto.h"

#include "import/core/ImportStatement.h"

namespace importcore {

std::optional<FebrabanLayout> bankLayout(db::Database& database, qint64 bank) {
    Statement row(database,
                  {QStringLiteral("select p.historico_inicio, p.historico_fim,"),
                   QStringLiteral("       p.documento_inicio, p.documento_fim,"),
                   QStringLiteral("       p.digito_conta_coluna72, p.trailer_saldo_final,"),
                   QStringLiteral("       p.trailer_totais"),
                   QStringLiteral("  from orvex_fin.perfil_febraban p"),
                   QStringLiteral(" where p.codigo_banco = :banco")});
    row.query.setParam(QStringLiteral("banco"), bank);
    row.query.open();
    if (row.query.isEmpty())
        return std::nullopt;
    // Reads from the open row through a reference, so it serves only while `row` lives.
    const auto number = [&](const char* name) {
        return int(row.query.fieldByName(QLatin1String(name)).asInteger());
    };
    FebrabanLayout layout;
    layout.historyFirst = number("historico_inicio");
    layout.historyLast = number("historico_fim");
    layout.documentFirst = number("documento_inicio");
    layout.documentLast = number("documento_fim");
    layout.accountDigitIn72 = number("digito_conta_coluna72") != 0;
    layout.declaresClosing = number("trailer_saldo_final") != 0;
    layout.declaresTotals = number("trailer_totais") != 0;
    return layout;
}

std::optional<FebrabanLayout> febrabanLayoutFor(db::Database& database, FebrabanProfile profile,
                                                const QString& bankCode) {
    // Stays false for a blank or non-numeric code, which then costs no query; "001" is looked up
    // as bank 1.
    bool number = false;
    const qint64 bank = bankCode.trimmed().toLongLong(&number);
    if (profile != FebrabanProfile::General || !number)
        return std::nullopt;
    return bankLayout(database, bank);
}

QString historyColumnsNotice(db::Database& database, qint64 bank) {
    const std::optional<FebrabanLayout> layout = bankLayout(database, bank);
    const FebrabanLayout general = builtInLayout(FebrabanProfile::General);
    // Only the history columns count here: a row that differs from the general layout in its
    // document columns or trailer flags gives no notice.
    if (!layout || (layout->historyFirst == general.historyFirst &&
                    layout->historyLast == general.historyLast))
        return {};
    return Texto::tr("Os arquivos FEBRABAN 240 do banco %1 trazem o histórico nas colunas %2 a %3 "
                     "(o leiaute geral lê de %4 a %5): escreva as regras sobre o texto como o "
                     "banco o envia.")
        .arg(bank)
        .arg(layout->historyFirst)
        .arg(layout->historyLast)
        .arg(general.historyFirst)
        .arg(general.historyLast);
}

} // namespace importcore
