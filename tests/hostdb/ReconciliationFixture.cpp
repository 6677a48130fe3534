/*
 * Fills a host database with rows for reconciliation tests, runs gera_conciliacao and reads back
 * what it left. Call seed first, because movements and statements refer to its accounts, species
 * and histories; a statement has to exist before its entries are added. The statement helpers
 * share run, which reports errors as text: exec and value throw that text, while failure returns
 * it.
 */
#include "ReconciliationFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace fixture {

namespace {

// Executes only after a successful prepare. The error is written on failure alone, so the caller
// must pass in an empty string and can test it afterwards.
QSqlQuery run(QSqlDatabase db, const QString& sql, const QVariantList& values, QString* error) {
    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    ok = ok && query.exec();
    if (!ok)
        *error = query.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
    return query;
}

// Turns empty text into a typed null, so that the column holds NULL instead of an empty string.
QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QString shown(const QVariant& v, bool amount) {
    if (v.isNull())
        return QStringLiteral("-");
    return amount ? QString::number(v.toDouble(), 'f', 2) : v.toString();
}

} // namespace

void exec(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    QString error;
    run(db, sql, values, &error);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

// Both a result without rows and a NULL in the first column give a null value, so isNull does not
// tell them apart.
QVariant value(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    QString error;
    QSqlQuery query = run(db, sql, values, &error);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return query.next() ? query.value(0) : QVariant();
}

QString failure(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    QString error;
    run(db, sql, values, &error);
    return error;
}

// The order follows the references: the bank comes before its agency, the agency before the
// accounts, and the species before the histories that name them.
void seed(QSqlDatabase db) {
    const char* const rows[] = {
        "insert into orvex_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa')",
        "insert into orvex_fin.parametros (codigo_empresa, forma_saldo_sem_cheque_pre)"
        " values (1, 'V')",
        "insert into orvex_fin.banco (codigo_banco, nome) values (1, 'Banco')",
        "insert into orvex_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)"
        " values (1, 1, '0001', 'Centro')",
        "insert into orvex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia,"
        " codigo_empresa, numero_conta, nome) values (1, 1, 1, '1000', 'Movimento'),"
        " (2, 1, 1, '2000', 'Aplicacao')",
        "insert into orvex_fin.especie_movimento (codigo_especie_movimento, tipo, compensacao)"
        " values ('CHQ', 'D', 1), ('DEP', 'C', 1), ('TAR', 'D', 0), ('TRF', 'C', 0)",
        "insert into orvex_fin.historico_bancario (codigo_historico_bancario, descricao,"
        " codigo_especie_movimento) values (10, 'Cheque', 'CHQ'), (20, 'Deposito', 'DEP'),"
        " (30, 'Tarifa', 'TAR'), (40, 'Transferencia', 'TRF')",
    };
    for (const char* row : rows)
        exec(db, QString::fromLatin1(row));
}

// The caller chooses the id, which must be new in the table. An offset of -1 dates the movement
// 2024-03-14.
void add(QSqlDatabase db, const Movement& movement, qint64 account) {
    exec(db,
         QStringLiteral("insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
                        " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,"
                        " documento, data, valor) values (?, ?, ?, ?, ?, ?, ?)"),
         {movement.id, account, movement.especie, movement.historico, orNull(movement.documento),
          day(movement.offset), movement.valor});
}

// The insert leaves situacao out, so its first value comes from the database.
void addStatement(QSqlDatabase db, qint64 id, int offset, qint64 account) {
    exec(
        db,
        QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                       " sequencial_conta_corrente, data_movimento, origem) values (?, ?, ?, 'A')"),
        {id, account, day(offset)});
}

// The statement is the id given to addStatement. An empty species is stored as NULL, not replaced
// here.
void add(QSqlDatabase db, qint64 statement, const Entry& entry) {
    exec(db,
         QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                        " id_extrato_bancario, codigo_historico_bancario, documento, valor,"
                        " codigo_especie_movimento) values (?, ?, ?, ?, ?, ?)"),
         {entry.id, statement, entry.historico, orNull(entry.documento), entry.valor,
          orNull(entry.especie)});
}

// Returns the error instead of throwing it, so a test can also expect a refusal.
QString reconcile(QSqlDatabase db, int offset, qint64 account) {
    return failure(db, QStringLiteral("select gera_conciliacao(?, ?) from dual"),
                   {double(account), day(offset)});
}

QString situacao(QSqlDatabase db, qint64 statement) {
    return value(db,
                 QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                " where id_extrato_bancario = ?"),
                 {statement})
        .toString();
}

// Reads the whole log without an order, so a caller that expects several lines should not depend
// on their sequence. A row could read "10|10|150.00|149.50|0001|-".
QStringList divergences(QSqlDatabase db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral(
            "select codigo_historico_extrato, codigo_historico_movimento, valor_extrato,"
            " valor_movimento, documento_extrato, documento_movimento"
            " from orvex_fin.log_conciliacao")))
        throw std::runtime_error(query.lastError().text().toStdString());
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << shown(query.value(c), c == 2 || c == 3);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace fixture
