// inclui_movimento and exclui_movimento on SQLite: a movement booked and
// taken back as the ERP does it; the day balances follow through the
// movement's triggers.
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/Routines.h"
#include "hostdb/sqlite/Statement.h"

#include <QDate>

#include <cmath>

namespace hostdb::sqlite {

namespace {

// Keys may arrive as floating-point numbers, so they are rounded rather than cut: 41.9999 gives
// 42. NULL reads as 0.
qint64 keyOf(sqlite3_value* value) {
    return std::llround(sqlite3_value_double(value));
}

// The key comes from SQLite's own: one after the greatest.
void incluiMovimento(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    // Only the first ten characters count, so "2024-03-05 10:20:00" is booked on 2024-03-05. NULL
    // or text that is no ISO date ends in the error below, before anything is written.
    const QDate day = QDate::fromString(textOf(argv[4]).left(10), Qt::ISODate);
    if (!day.isValid()) {
        resultError(context, QStringLiteral("ORVEX-20405: data invalida: %1").arg(textOf(argv[4])));
        return;
    }
    // A new movement starts in state 'A'. An empty document is stored as NULL, and the value is
    // rounded to two decimals, 10.236 becoming 10.24.
    Statement insert(db, "insert into orvex_fin.movimento_bancario (sequencial_conta_corrente,"
                         " codigo_especie_movimento, codigo_historico, documento, situacao, data,"
                         " valor) values (?1, ?2, ?3, nullif(?4, ''), 'A', ?5, round(?6, 2))");
    insert.bind(1, keyOf(argv[0]))
        .bind(2, argv[1])
        .bind(3, keyOf(argv[2]))
        .bind(4, argv[3])
        .bind(5, day.toString(Qt::ISODate))
        .bind(6, argv[5]);
    if (!insert.execute()) {
        resultError(context, insert.error());
        return;
    }
    // Read right after the insert, before another one on this connection replaces it. Inserts made
    // by the movement's triggers do not disturb it, since SQLite restores the value when a trigger
    // ends.
    sqlite3_result_int64(context, sqlite3_last_insert_rowid(db));
}

// Looks at the movement's state first and deletes only afterwards, so an unknown or reconciled
// movement is refused with its own error and nothing is changed.
void excluiMovimento(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    const qint64 movimento = keyOf(argv[0]);
    Statement situacao(db, "select situacao from orvex_fin.movimento_bancario"
                           " where sequencial_movimento_bancario = ?1");
    situacao.bind(1, movimento);
    const bool found = situacao.next();
    // next() is false both for no row and for a failed read. The failure is checked first,
    // otherwise it would be reported as a movement that does not exist.
    if (!situacao.ok()) {
        resultError(context, situacao.error());
        return;
    }
    if (!found) {
        resultError(
            context,
            QStringLiteral("ORVEX-20406: movimento bancario %1 inexistente").arg(movimento));
        return;
    }
    // State 'C' marks a reconciled movement, which must stay.
    if (situacao.text(0) == QLatin1String("C")) {
        resultError(context, QStringLiteral("ORVEX-20407: movimento bancario %1 conciliado nao "
                                            "pode ser excluido")
                                 .arg(movimento));
        return;
    }
    Statement remove(db, "delete from orvex_fin.movimento_bancario"
                         " where sequencial_movimento_bancario = ?1");
    remove.bind(1, movimento);
    if (!remove.execute()) {
        resultError(context, remove.error());
        return;
    }
    sqlite3_result_null(context);
}

} // namespace

// inclui_movimento takes, in this order, the account, the kind, the history code, the document,
// the day and the value, and returns the new key; exclui_movimento takes that key and returns
// NULL.
void registerMovementRoutines(sqlite3* db, Session* session) {
    define(db, "inclui_movimento", 6, session, incluiMovimento);
    define(db, "exclui_movimento", 1, session, excluiMovimento);
}

} // namespace hostdb::sqlite
