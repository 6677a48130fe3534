#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Rows for reconciliation tests: one company, bank and agency, accounts 1
// and 2, four species and their histories.
namespace fixture {

// Species codes: cheques and deposits clear through the bank, fees and
// transfers take effect at once.
inline const QString Cheque = QStringLiteral("CHQ");
inline const QString Deposito = QStringLiteral("DEP");
inline const QString Tarifa = QStringLiteral("TAR");
inline const QString Transferencia = QStringLiteral("TRF");
enum Historico { HCheque = 10, HDeposito = 20, HTarifa = 30, HTransferencia = 40 };

// The day the statements of a test are for; offsets count from it.
inline QDate day(int offset = 0) {
    return QDate(2024, 3, 15).addDays(offset);
}

struct Movement {
    qint64 id;
    QString especie;
    int historico;
    QString documento; // empty: none
    double valor;
    int offset; // its date
};

struct Entry {
    qint64 id;
    int historico;
    QString documento;
    double valor;
    QString especie = {}; // empty: the history's species
};

// Throw std::runtime_error with the driver's text when the statement fails.
void exec(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
QVariant value(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
// The driver's text of a failing statement; empty when it succeeded.
QString failure(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

void seed(QSqlDatabase db);
void add(QSqlDatabase db, const Movement& movement, qint64 account = 1);
void addStatement(QSqlDatabase db, qint64 id, int offset, qint64 account = 1);
void add(QSqlDatabase db, qint64 statement, const Entry& entry);

// Runs gera_conciliacao; the error text, or empty.
QString reconcile(QSqlDatabase db, int offset, qint64 account = 1);
QString situacao(QSqlDatabase db, qint64 statement);
// Divergences this connection sees, one "hist|hist|value|value|doc|doc"
// line each ("-" for empty).
QStringList divergences(QSqlDatabase db);

} // namespace fixture

Q_DECLARE_METATYPE(QList<fixture::Movement>)
Q_DECLARE_METATYPE(QList<fixture::Entry>)
