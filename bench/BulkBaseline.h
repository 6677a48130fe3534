// The database's own bulk path for staging rows, the baseline that the
// import's figures are measured against: SQLite steps one prepared insert
// per row, PostgreSQL takes COPY into the table under the connection's
// view. Rows go as texts, in the staging table's columns; a null text
// stays null.
#pragma once

#include "db/Dialect.h"

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#ifdef ORVEX_BENCH_LIBPQ
#include <libpq-fe.h>
#endif

#include <array>
#include <stdexcept>
#include <vector>

namespace bench {

using StagingRow = std::array<QByteArray, 13>;

inline constexpr const char* StagingColumns =
    "banco, agencia, digito_agencia, conta, digito_conta, data_lancamento, valor, tipo,"
    " historico, numero_documento, saldo_inicial, total_debito, total_credito";

// The staging table as the connection reaches it.
inline QString stagingTable(const QSqlDatabase& db) {
    return db::Dialect::forConnection(db)->ownTable(
        QStringLiteral("orvex_fin.temp_extrato_bancario"));
}

inline void run(QSqlDatabase db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// The rows the connection has staged, as texts.
inline std::vector<StagingRow> stagedRows(QSqlDatabase db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select %1 from %2")
                        .arg(QLatin1String(StagingColumns), stagingTable(db))))
        throw std::runtime_error(query.lastError().text().toStdString());
    std::vector<StagingRow> rows;
    while (query.next()) {
        StagingRow row;
        for (int i = 0; i < 13; ++i) {
            const QVariant value = query.value(i);
            if (value.isNull())
                continue;
            row[size_t(i)] = value.typeId() == QMetaType::QDate
                                 ? value.toDate().toString(Qt::ISODate).toLatin1()
                                 : value.toString().toUtf8();
        }
        rows.push_back(row);
    }
    return rows;
}

// SQLite's own way: one prepared statement stepped once per row.
inline void sqliteBulk(QSqlDatabase db, const std::vector<StagingRow>& rows) {
    sqlite3* handle = *static_cast<sqlite3* const*>(db.driver()->handle().data());
    sqlite3_stmt* insert = nullptr;
    const QByteArray sql = QByteArray("insert into ") + stagingTable(db).toUtf8() + " (" +
                           StagingColumns + ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    sqlite3_prepare_v2(handle, sql.constData(), -1, &insert, nullptr);
    for (const StagingRow& row : rows) {
        for (int i = 0; i < 13; ++i) {
            const QByteArray& value = row[size_t(i)];
            if (value.isNull())
                sqlite3_bind_null(insert, i + 1);
            else
                sqlite3_bind_text(insert, i + 1, value.constData(), int(value.size()),
                                  SQLITE_STATIC);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            throw std::runtime_error(sqlite3_errmsg(handle));
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

// PostgreSQL's own way: COPY into the table under the connection's view.
inline void postgresBulk(QSqlDatabase db, const std::vector<StagingRow>& rows) {
#ifdef ORVEX_BENCH_LIBPQ
    PGconn* connection = *static_cast<PGconn* const*>(db.driver()->handle().data());
    const QByteArray sql = QByteArray("copy orvex_fin.temp_extrato_bancario_sessao (") +
                           StagingColumns + ") from stdin";
    PGresult* result = PQexec(connection, sql.constData());
    PQclear(result);
    QByteArray buffer;
    for (const StagingRow& row : rows) {
        for (int i = 0; i < 13; ++i) {
            const QByteArray& value = row[size_t(i)];
            if (value.isNull()) {
                buffer += "\\N";
            } else {
                for (const char c : value) {
                    if (c == '\\' || c == '\t' || c == '\n' || c == '\r')
                        buffer += '\\';
                    buffer += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c;
                }
            }
            buffer += i == 12 ? '\n' : '\t';
        }
        if (buffer.size() > 1 << 16) {
            PQputCopyData(connection, buffer.constData(), int(buffer.size()));
            buffer.clear();
        }
    }
    PQputCopyData(connection, buffer.constData(), int(buffer.size()));
    PQputCopyEnd(connection, nullptr);
    result = PQgetResult(connection);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    while ((result = PQgetResult(connection)))
        PQclear(result);
    if (!ok)
        throw std::runtime_error(PQerrorMessage(connection));
#else
    Q_UNUSED(db);
    Q_UNUSED(rows);
    throw std::runtime_error("built without libpq");
#endif
}

// The rows by the bulk path of the connection's database, in a transaction
// rolled back after each run; only the insert is timed.
inline void bulkInsertRuns(benchmark::State& state, QSqlDatabase db,
                           const std::vector<StagingRow>& rows) {
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    for (auto _ : state) {
        try {
            state.PauseTiming();
            run(db, QStringLiteral("begin"));
            state.ResumeTiming();
            sqlite ? sqliteBulk(db, rows) : postgresBulk(db, rows);
            state.PauseTiming();
            run(db, QStringLiteral("rollback"));
            state.ResumeTiming();
        } catch (const std::exception& e) {
            run(db, QStringLiteral("rollback"));
            state.SkipWithError(e.what());
            return;
        }
    }
}

} // namespace bench
