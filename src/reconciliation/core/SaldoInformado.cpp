/*
 * Reads an account's bank-declared and book balances for one day and compares them. Both reads
 * filter by account and date, and a balance the bank did not give stays distinct from zero all the
 * way into the difference.
 */
#include "reconciliation/core/SaldoInformado.h"

#include "db/Database.h"
#include "db/Query.h"
#include "reconciliation/SaldoQuery.h"

#include <cmath>

namespace reconciliation {

namespace {

// Keeps a null column apart from a declared balance of 0.00, which is a real figure to compare.
std::optional<double> valor(const db::Field& field) {
    return field.isNull() ? std::nullopt : std::optional<double>(field.asFloat());
}

} // namespace

SaldoInformado saldoInformado(db::Database& database, double conta, const QDate& dia) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql({QStringLiteral("SELECT E.SALDO_INICIAL_BANCO, E.SALDO_FINAL_BANCO"),
                  QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
                  QStringLiteral(" WHERE E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                  QStringLiteral("   AND E.DATA_MOVIMENTO = :DATA")});
    query.setParam(QStringLiteral("CONTA"), conta);
    query.setParam(QStringLiteral("DATA"), dia);
    query.open();
    // No statement gives the same result as a statement with both balances null, so callers cannot
    // tell the two apart from it.
    if (query.isEmpty())
        return {};
    return {valor(query.fieldByName(QStringLiteral("SALDO_INICIAL_BANCO"))),
            valor(query.fieldByName(QStringLiteral("SALDO_FINAL_BANCO")))};
}

double saldoLivros(db::Database& database, double conta, const QDate& dia) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql({saldoQueryText(database.dialect())});
    query.setParam(QStringLiteral("CONTA"), conta);
    query.setParam(QStringLiteral("DATA"), dia);
    query.open();
    return query.fieldByName(QStringLiteral("SALDO_ATUAL")).asFloat();
}

std::optional<double> diferencaSaldo(const std::optional<double>& banco, double livros) {
    if (!banco)
        return std::nullopt;
    // Each side is rounded to whole cents before subtracting, so binary fractions leave no false
    // difference: 1000.10 against 999.85 is 100010 - 99985 = 25, or 0.25. A negative result means
    // the books hold more than the bank declared.
    return double(std::llround(*banco * 100.0) - std::llround(livros * 100.0)) / 100.0;
}

} // namespace reconciliation
