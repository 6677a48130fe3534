#include "import/core/Staging.h"

#include "import/core/BatchInsert.h"

#include "db/Database.h"
#include "db/Query.h"

namespace importcore {

namespace {

const QString TagFebraban = QStringLiteral("/*PRG# 26216*/");

const QStringList columns = {
    QStringLiteral("banco"),          QStringLiteral("agencia"),
    QStringLiteral("digito_agencia"), QStringLiteral("conta"),
    QStringLiteral("digito_conta"),   QStringLiteral("data_lancamento"),
    QStringLiteral("valor"),          QStringLiteral("tipo"),
    QStringLiteral("historico"),      QStringLiteral("numero_documento"),
    QStringLiteral("saldo_inicial"),  QStringLiteral("total_debito"),
    QStringLiteral("total_credito"),
};

// Parameters of one row, in the order of the columns.
QStringList parameters() {
    return columns;
}

QStringList expressions(const StagingSql& sql) {
    QStringList list;
    for (const QString& column : columns)
        list << QLatin1Char(':') + column;
    list[2] = sql.agencyDigit;
    // Oracle takes an empty text for null; so do the other backends here.
    list[8] = QStringLiteral("nullif(trim(:historico), '')");
    list[9] = sql.document;
    return list;
}

void run(db::Database& database, const QString& statement) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(statement);
    query.execSQL();
}

} // namespace

StagingSql stagingSqlFor(FebrabanProfile profile) {
    const QString stripZeros = QStringLiteral("nullif(ltrim(:numero_documento, '0'), '')");
    switch (profile) {
    case FebrabanProfile::Bank237:
        return {TagFebraban, QStringLiteral(":digito_agencia"), stripZeros, false};
    case FebrabanProfile::Bank637:
        return {QStringLiteral("/*PRG# 0000*/"), QStringLiteral(":digito_agencia"), stripZeros,
                true};
    case FebrabanProfile::General:
        break;
    }
    return {TagFebraban, QStringLiteral("nullif(:digito_agencia, ' ')"),
            QStringLiteral("nullif(trim(:numero_documento), '')"), true};
}

StagingSql txtStagingSql() {
    return {QString(), QStringLiteral(":digito_agencia"),
            QStringLiteral("nullif(ltrim(:numero_documento, '0'), '')"), false};
}

QString decimalText(qint64 cents) {
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

void Staging::empty(const QString& tag) {
    const QString tagged = tag.isEmpty() ? QString() : tag + QLatin1Char(' ');
    run(m_database, QStringLiteral("DELETE ") + tagged +
                        QStringLiteral("FROM orvex_fin.temp_extrato_bancario"));
    run(m_database, QStringLiteral("DELETE FROM orvex_fin.temp_erro_extrato_bancario"));
}

int Staging::stage(const StatementFile& file, const StagingSql& sql) {
    const QString opening = decimalText(file.openingBalanceCents);
    const QString debits = decimalText(file.totalDebitCents);
    const QString credits = decimalText(file.totalCreditCents);
    BatchInsert insert(m_database, QStringLiteral("orvex_fin.temp_extrato_bancario"), columns,
                       expressions(sql), parameters());
    for (const StatementLine& line : file.lines)
        insert.add({line.bank, QString::number(line.agency), line.agencyDigit,
                    QString::number(line.account), line.accountDigit, line.date,
                    decimalText(line.amountCents), line.type, line.history, line.document, opening,
                    debits, credits});
    insert.finish();
    if (sql.commitRows && insert.written() > 0)
        commitAndContinue(m_database);
    return insert.written();
}

void commitAndContinue(db::Database& database) {
    if (!database.inTransaction())
        return;
    database.commit();
    database.startTransaction();
}

} // namespace importcore
