// gera_conciliacao, desfazer_conciliacao, exclui_extrato_bancario and the
// two balances on SQLite; the rules are in hostdb/ROUTINES.md.
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/ReconciliationMatch.h"
#include "hostdb/sqlite/Routines.h"
#include "hostdb/sqlite/Statement.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QUuid>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace hostdb::sqlite {

namespace {

// What this connection keeps for the reconciliation: the name under which
// its divergences are logged.
struct ReconciliationState {
    // Drawn once per connection, so runs on other connections do not replace its log rows.
    // gera_conciliacao writes under it and sessao_conciliacao returns it.
    QString sessao = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

// Refusal or SQL error raised inside a routine. It must be caught before control returns to
// SQLite, whose C code cannot carry a C++ exception; guarded and balance do so.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// To be called after a loop on next as well: next also ends with false on an error, and without
// this check a partial result would pass for a complete one.
void check(const Statement& statement) {
    if (!statement.ok())
        throw Failure(statement.error());
}

void run(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    statement.execute();
    check(statement);
}

// All or nothing within the caller's transaction, or a transaction of its
// own when there is none.
class Savepoint {
public:
    // If opening the savepoint fails, the constructor throws and the destructor does not run, so
    // nothing is rolled back that was not begun.
    explicit Savepoint(sqlite3* db) : m_db(db) { run(db, "savepoint conciliacao"); }
    // Rolling back to a savepoint leaves it open, hence the release after it. Results are ignored
    // because this can run while an exception is unwinding, where a second throw would end the
    // program.
    ~Savepoint() {
        if (!m_released) {
            sqlite3_exec(m_db, "rollback to conciliacao", nullptr, nullptr, nullptr);
            sqlite3_exec(m_db, "release conciliacao", nullptr, nullptr, nullptr);
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    // The flag is set after the release succeeds: if it fails, run throws and the destructor still
    // rolls back.
    void release() {
        run(m_db, "release conciliacao");
        m_released = true;
    }

private:
    sqlite3* m_db;
    bool m_released = false;
};

// A day of 100,000 entries marks as many movements and their index
// entries: with SQLite's default cache of 2 MB those pages would be written
// out and read again in mid-run, so the run would grow faster than the day.
// The run takes a larger cache and gives the connection its own back.
class LargerCache {
public:
    explicit LargerCache(sqlite3* db) : m_db(db) {
        Statement current(db, "pragma cache_size");
        if (current.next())
            m_previous = current.integer(0);
        run(db, "pragma cache_size = -65536");
    }
    ~LargerCache() {
        const QByteArray restore = "pragma cache_size = " + QByteArray::number(m_previous);
        sqlite3_exec(m_db, restore.constData(), nullptr, nullptr, nullptr);
    }
    LargerCache(const LargerCache&) = delete;
    LargerCache& operator=(const LargerCache&) = delete;

private:
    sqlite3* m_db;
    qint64 m_previous = -2000;
};

// Runs a routine's body and turns exceptions into SQL errors. The body's locals are destroyed
// before a handler runs, so its Savepoint has rolled back by the time the error is set. On success
// the SQL result is null, which makes this unfit for functions that return a value.
template <typename Body> void guarded(sqlite3_context* context, Body body) {
    try {
        body(sqlite3_context_db_handle(context));
        sqlite3_result_null(context);
    } catch (const Failure& failure) {
        resultError(context, failure.message());
    } catch (const std::exception& failure) {
        resultError(context, QString::fromUtf8(failure.what()));
    }
}

// Accepts a key passed as integer, real or numeric text: 7, 7.0 and '7' all give 7. SQL null reads
// as 0. Going through double keeps whole numbers exact up to 2^53.
qint64 keyOf(sqlite3_value* value) {
    return std::llround(sqlite3_value_double(value));
}

// The day of a date or date-time argument.
QDate dayOf(sqlite3_value* value) {
    // The first ten characters hold the day; a time after them is dropped before parsing.
    const QDate day = QDate::fromString(textOf(value).left(10), Qt::ISODate);
    if (!day.isValid())
        throw Failure(QStringLiteral("ORVEX-20405: data invalida: %1").arg(textOf(value)));
    return day;
}

// Year, month and day with leading zeros, so that comparing the text in SQL gives calendar order.
QString iso(const QDate& day) {
    return day.toString(Qt::ISODate);
}

// A balance: the sum of a daily table over the days before the given one.
template <const char* Sql> void balance(sqlite3_context* context, int, sqlite3_value** argv) {
    // Does not use guarded, which would overwrite the balance with null after the body.
    try {
        Statement query(sqlite3_context_db_handle(context), Sql);
        query.bind(1, keyOf(argv[0])).bind(2, iso(dayOf(argv[1])));
        // An aggregate without group by gives one row even when no day matches, and coalesce turns
        // its null sum into 0. SQLite copies the value into the result, so the statement may be
        // finalized afterwards.
        if (query.next())
            sqlite3_result_value(context, query.value(0));
        check(query);
    } catch (const Failure& failure) {
        resultError(context, failure.message());
    }
}

// A named array, because a string literal cannot be a template argument. The given day itself is
// excluded, and round removes the binary residue of summing decimal values.
const char saldoAnteriorSql[] =
    "select round(coalesce(sum(valor_credito - valor_debito), 0), 2) from orvex_fin.saldo_conta"
    " where sequencial_conta_corrente = ?1 and data < ?2";
const char valorNaoCompensadoSql[] =
    "select round(coalesce(sum(valor), 0), 2) from orvex_fin.saldo_nao_compensado"
    " where sequencial_conta_corrente = ?1 and data < ?2";

// Fixes the column order that the three queries below must keep: id, direction, cents, document,
// history, clearing.
MatchLine lineOf(const Statement& row) {
    MatchLine line;
    line.id = row.integer(0);
    line.direction = row.text(1);
    // A null value stays absent instead of becoming 0, which would pair it with a real zero
    // amount. The history code below is treated the same way.
    if (sqlite3_value_type(row.value(2)) != SQLITE_NULL)
        line.cents = row.integer(2);
    line.document = matchDocument(row.text(3));
    if (sqlite3_value_type(row.value(4)) != SQLITE_NULL)
        line.history = row.integer(4);
    line.clearing = row.integer(5) == 1;
    return line;
}

QVector<MatchLine> entriesOf(sqlite3* db, qint64 statement) {
    // The left joins keep items whose movement kind is unknown: their direction is empty, so the
    // rounds cannot pair them and they surface as divergences. An item's own kind goes before the
    // one its history code implies. Rounding before the cast matters: 0.29 * 100 is slightly under
    // 29 in binary, and the cast alone would cut it to 28.
    Statement rows(db, "select i.id_extrato_bancario_item, e.tipo,"
                       " cast(round(i.valor * 100) as integer), i.documento,"
                       " i.codigo_historico_bancario, 0"
                       " from orvex_fin.extrato_bancario_item i"
                       " left join orvex_fin.historico_bancario h"
                       " on h.codigo_historico_bancario = i.codigo_historico_bancario"
                       " left join orvex_fin.especie_movimento e on e.codigo_especie_movimento ="
                       " coalesce(i.codigo_especie_movimento, h.codigo_especie_movimento)"
                       " where i.id_extrato_bancario = ?1 order by i.id_extrato_bancario_item");
    rows.bind(1, statement);
    QVector<MatchLine> lines;
    while (rows.next())
        lines.append(lineOf(rows));
    check(rows);
    return lines;
}

// Clearing movements wait for the bank from their date on; the others reach
// it on their own day.
QVector<MatchLine> movementsOf(sqlite3* db, qint64 account, const QDate& day) {
    // Movements already reconciled have status 'C' and are left out, so none is paired twice. A
    // null status is left out too, since its comparison is not true. Oldest come first, so among
    // waiting movements with equal keys the oldest is paired first. The day is cut with substr
    // because the column may carry a time.
    Statement rows(db, "select m.sequencial_movimento_bancario, e.tipo,"
                       " cast(round(m.valor * 100) as integer), m.documento,"
                       " m.codigo_historico, e.compensacao"
                       " from orvex_fin.movimento_bancario m"
                       " join orvex_fin.especie_movimento e"
                       " on e.codigo_especie_movimento = m.codigo_especie_movimento"
                       " where m.sequencial_conta_corrente = ?1 and m.situacao <> 'C'"
                       " and substr(m.data, 1, 10) <= ?2"
                       " and (e.compensacao = 1 or substr(m.data, 1, 10) = ?2)"
                       " order by m.data, m.sequencial_movimento_bancario");
    rows.bind(1, account).bind(2, iso(day));
    QVector<MatchLine> lines;
    while (rows.next())
        lines.append(lineOf(rows));
    check(rows);
    return lines;
}

// The movements of an accepted group of the statement dated on the earlier
// days the company lets groups reach. They stay out of the rounds and wait
// as clearing ones do: left unpaired, they are divergences of their own day.
QVector<MatchLine> earlierMembersOf(sqlite3* db, qint64 statement, qint64 account,
                                    const QDate& day) {
    // Cannot repeat a row of movementsOf, which takes earlier days for compensacao = 1, while this
    // takes them for compensacao = 0. With dias_agrupamento 3, a statement of the 10th reaches the
    // 7th, 8th and 9th. A company without a row in parametro_conciliacao gets nothing. The
    // constant 1 in the last column marks the lines as clearing, which keeps them out of the
    // divergences.
    Statement rows(db, "select m.sequencial_movimento_bancario, e.tipo,"
                       " cast(round(m.valor * 100) as integer), m.documento,"
                       " m.codigo_historico, 1"
                       " from orvex_fin.movimento_bancario m"
                       " join orvex_fin.especie_movimento e"
                       " on e.codigo_especie_movimento = m.codigo_especie_movimento"
                       " join orvex_fin.conta_corrente c"
                       " on c.sequencial_conta_corrente = m.sequencial_conta_corrente"
                       " join orvex_fin.parametro_conciliacao p"
                       " on p.codigo_empresa = c.codigo_empresa"
                       " where m.sequencial_conta_corrente = ?1 and m.situacao <> 'C'"
                       " and e.compensacao = 0 and substr(m.data, 1, 10) < ?2"
                       " and substr(m.data, 1, 10) >= date(?2, '-' || p.dias_agrupamento || ' day')"
                       " and m.sequencial_movimento_bancario in"
                       " (select sequencial_movimento_bancario"
                       " from orvex_fin.agrupamento_conciliacao where id_extrato_bancario = ?3)"
                       " order by m.data, m.sequencial_movimento_bancario");
    rows.bind(1, account).bind(2, iso(day)).bind(3, statement);
    QVector<MatchLine> lines;
    while (rows.next())
        lines.append(lineOf(rows));
    check(rows);
    return lines;
}

// Lets a list of any length travel as one bound parameter, which json_each expands again in SQL.
QString json(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Divergences as [entry id or null, movement id or null], in log order.
QJsonArray divergencesOf(const QVector<MatchLine>& entries, const QVector<MatchLine>& movements,
                         const MatchResult& match) {
    // Entry 7 unpaired gives [7,null], entry 8 paired with movement 31 at another value gives
    // [8,31], and movement 40 left over gives [null,40].
    QJsonArray rows;
    for (int e = 0; e < entries.size(); ++e) {
        const int m = match.entryPartner[e];
        if (m < 0)
            rows.append(QJsonArray{entries[e].id, QJsonValue()});
        else if (match.valueDiffers[e])
            rows.append(QJsonArray{entries[e].id, movements[m].id});
    }
    for (int m = 0; m < movements.size(); ++m) {
        // A clearing movement without a partner may still reach the bank on a later day, so it is
        // no divergence. One paired at another value has a partner and is not listed a second
        // time.
        if (match.movementPartner[m] < 0 && !movements[m].clearing)
            rows.append(QJsonArray{QJsonValue(), movements[m].id});
    }
    return rows;
}

void writeLog(sqlite3* db, const QString& sessao, const QJsonArray& divergences) {
    // Rows of connections gone for a day are dropped with this one's own.
    Statement clear(db, "delete from orvex_fin.log_conciliacao_sessao"
                        " where sessao = ?1 or registro < datetime('now', '-1 day')");
    clear.bind(1, sessao).execute();
    check(clear);
    // A null in a pair matches no row, and the left join then leaves the columns of that side
    // null. Ordering by the array key inserts the rows in the order of the list.
    Statement insert(db, "insert into orvex_fin.log_conciliacao_sessao (sessao,"
                         " codigo_historico_extrato, codigo_historico_movimento, valor_extrato,"
                         " valor_movimento, documento_extrato, documento_movimento)"
                         " select ?1, i.codigo_historico_bancario, m.codigo_historico, i.valor,"
                         " m.valor, i.documento, m.documento from json_each(?2) p"
                         " left join orvex_fin.extrato_bancario_item i"
                         " on i.id_extrato_bancario_item = p.value ->> 0"
                         " left join orvex_fin.movimento_bancario m"
                         " on m.sequencial_movimento_bancario = p.value ->> 1"
                         " order by p.key");
    insert.bind(1, sessao).bind(2, json(divergences)).execute();
    check(insert);
}

void markReconciled(sqlite3* db, qint64 statement, const QDate& day,
                    const QVector<MatchLine>& movements, const MatchResult& match) {
    // Leftover clearing movements have no partner and stay as they are, to be candidates for a
    // later statement.
    QJsonArray ids;
    for (int m = 0; m < movements.size(); ++m) {
        if (match.movementPartner[m] >= 0)
            ids.append(movements[m].id);
    }
    // Must run before the update below, which overwrites the status and date saved here;
    // desfazer_conciliacao restores them from these rows.
    Statement record(db, "insert into orvex_fin.conciliacao_movimento"
                         " (sequencial_movimento_bancario, id_extrato_bancario, situacao_anterior,"
                         " data_conciliacao_anterior)"
                         " select sequencial_movimento_bancario, ?2, situacao, data_conciliacao"
                         " from orvex_fin.movimento_bancario where sequencial_movimento_bancario"
                         " in (select value from json_each(?1))");
    record.bind(1, json(ids)).bind(2, statement).execute();
    check(record);
    // Movements take the day of the statement as their reconciliation date, while the statement
    // itself takes the moment of the run.
    Statement mark(db, "update orvex_fin.movimento_bancario set situacao = 'C',"
                       " data_conciliacao = ?2 where sequencial_movimento_bancario"
                       " in (select value from json_each(?1))");
    mark.bind(1, json(ids)).bind(2, iso(day)).execute();
    check(mark);
    // From here on the statement is refused by gera_conciliacao and exclui_extrato_bancario until
    // desfazer_conciliacao reopens it.
    Statement header(db, "update orvex_fin.extrato_bancario set situacao = 'C',"
                         " data_conciliacao = sysdate(), usuario_conciliacao = usuario()"
                         " where id_extrato_bancario = ?1");
    header.bind(1, statement).execute();
    check(header);
}

// After the rounds: the accepted groups of the statement whose every item is
// still a candidate, unpaired, with the direction and value it had when
// accepted, count as paired; the others are left as the rounds left them.
void applyGroups(sqlite3* db, qint64 statement, const QVector<MatchLine>& entries,
                 const QVector<MatchLine>& movements, MatchResult& match) {
    // Group rows hold ids while MatchResult works by position; these maps translate, and an id not
    // found gives -1.
    QHash<qint64, int> entryIndex;
    for (int e = 0; e < entries.size(); ++e)
        entryIndex.insert(entries[e].id, e);
    QHash<qint64, int> movementIndex;
    for (int m = 0; m < movements.size(); ++m)
        movementIndex.insert(movements[m].id, m);

    struct Member {
        // Tells which side index refers to: the entries when true, the movements when false.
        bool entry;
        int index; // -1: no longer a candidate, or changed
    };
    // Walked in ascending group id, so if two groups share an item the lower id gets it and the
    // other finds it taken.
    QMap<qint64, QVector<Member>> groups;
    Statement rows(db, "select id_agrupamento, id_extrato_bancario_item,"
                       " sequencial_movimento_bancario, tipo, cast(round(valor * 100) as integer)"
                       " from orvex_fin.agrupamento_conciliacao where id_extrato_bancario = ?1");
    rows.bind(1, statement);
    while (rows.next()) {
        // A row stands for an entry when its item id is filled, otherwise for a movement.
        const bool entry = sqlite3_value_type(rows.value(1)) != SQLITE_NULL;
        int at = (entry ? entryIndex : movementIndex).value(rows.integer(entry ? 1 : 2), -1);
        if (at >= 0) {
            const MatchLine& line = (entry ? entries : movements)[at];
            // An absent value is unequal to every number, so a line that lost its value also
            // counts as changed.
            if (line.direction != rows.text(3) || line.cents != rows.integer(4))
                at = -1;
        }
        // Kept even at -1: dropping the member would let the rest of the group pass as if it were
        // whole.
        groups[rows.integer(0)].append({entry, at});
    }
    check(rows);

    for (const QVector<Member>& members : std::as_const(groups)) {
        int firstEntry = -1;
        int firstMovement = -1;
        bool free = true;
        for (const Member& member : members) {
            if (member.index < 0) {
                free = false;
                break;
            }
            const int partner = member.entry ? match.entryPartner[member.index]
                                             : match.movementPartner[member.index];
            // One member already paired by the rounds or by an earlier group disqualifies the
            // whole group.
            free = free && partner < 0;
            int& first = member.entry ? firstEntry : firstMovement;
            if (first < 0)
                first = member.index;
        }
        // Needs an item on each side, since the partners set below point across.
        if (!free || firstEntry < 0 || firstMovement < 0)
            continue;
        // Each item points at one item of the other side of its group.
        for (const Member& member : members) {
            // With entries 2 and 3 and movements 5 and 6, both entries point at 5 and both
            // movements at 2, so partners in a group are not mutual. That is enough for the later
            // steps, which test movement partners for being set. valueDiffers is still false for
            // these entries, as the rounds set it when they pair, so no divergence is logged.
            if (member.entry)
                match.entryPartner[member.index] = firstMovement;
            else
                match.movementPartner[member.index] = firstEntry;
        }
    }
}

// Reconciles one account and day: locks the statement, pairs its lines, applies the accepted
// groups, logs what is left and sets the status. Divergences are an outcome and not an error: the
// call returns null either way, and the result is read from the statement's status and the log.
void geraConciliacao(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* state = static_cast<const ReconciliationState*>(sqlite3_user_data(context));
    guarded(context, [&](sqlite3* db) {
        const qint64 account = keyOf(argv[0]);
        const QDate day = dayOf(argv[1]);
        const LargerCache cache(db);
        // Declared before the statements of this body, so they are finalized before a rollback
        // happens.
        Savepoint savepoint(db);
        // Writing first takes the database's write lock before anything is
        // read, so two clerks run one after the other.
        Statement lock(db, "update orvex_fin.extrato_bancario set situacao = situacao"
                           " where sequencial_conta_corrente = ?1 and data_movimento = ?2");
        lock.bind(1, account).bind(2, iso(day)).execute();
        check(lock);
        Statement header(db, "select id_extrato_bancario, situacao from orvex_fin.extrato_bancario"
                             " where sequencial_conta_corrente = ?1 and data_movimento = ?2");
        header.bind(1, account).bind(2, iso(day));
        const bool found = header.next();
        check(header);
        const QString where = QStringLiteral("(conta %1, dia %2)")
                                  .arg(account)
                                  .arg(day.toString(QStringLiteral("dd/MM/yyyy")));
        if (!found)
            throw Failure(QStringLiteral("ORVEX-20401: extrato bancario inexistente ") + where);
        // Status 'D' passes, so a divergent statement can be run again after corrections. A
        // reconciled one has to be undone first.
        if (header.text(1) == QLatin1String("C"))
            throw Failure(QStringLiteral("ORVEX-20402: extrato bancario ja conciliado ") + where);
        const qint64 statement = header.integer(0);

        const QVector<MatchLine> entries = entriesOf(db, statement);
        QVector<MatchLine> movements = movementsOf(db, account, day);
        // Runs before the earlier group members are added, so that the rounds cannot pair them on
        // their own.
        MatchResult match = matchLines(entries, movements);
        for (const MatchLine& earlier : earlierMembersOf(db, statement, account, day)) {
            // Both appends belong together: movementPartner has to stay as long as movements, as
            // it is indexed by the same positions.
            movements.append(earlier);
            match.movementPartner.append(-1);
        }
        applyGroups(db, statement, entries, movements, match);
        // Taken after the groups, so items these settle are not reported.
        const QJsonArray divergences = divergencesOf(entries, movements, match);
        writeLog(db, state->sessao, divergences);
        if (divergences.isEmpty()) {
            markReconciled(db, statement, day, movements, match);
        } else {
            // With any divergence no movement is marked, not even the paired ones; the next run
            // starts the pairing afresh.
            Statement divergent(db, "update orvex_fin.extrato_bancario set situacao = 'D',"
                                    " data_conciliacao = null, usuario_conciliacao = null"
                                    " where id_extrato_bancario = ?1");
            divergent.bind(1, statement).execute();
            check(divergent);
        }
        // The last step: a failure anywhere above undoes the log rows and the marks together.
        savepoint.release();
    });
}

// Takes the write lock on the statement and answers its status; an unknown
// statement is refused.
QString lockStatement(sqlite3* db, qint64 statement) {
    // Assigning the status to itself changes no data and serves to obtain the lock.
    Statement lock(db, "update orvex_fin.extrato_bancario set situacao = situacao"
                       " where id_extrato_bancario = ?1");
    lock.bind(1, statement).execute();
    check(lock);
    // Read after the lock is held, so no other connection can change the status between this check
    // and the caller's writes.
    Statement header(db, "select situacao from orvex_fin.extrato_bancario"
                         " where id_extrato_bancario = ?1");
    header.bind(1, statement);
    const bool found = header.next();
    check(header);
    if (!found)
        throw Failure(
            QStringLiteral("ORVEX-20403: extrato bancario %1 inexistente").arg(statement));
    return header.text(0);
}

// For statements whose one parameter, ?1, is the statement id.
void execute(sqlite3* db, const char* sql, qint64 statement) {
    Statement change(db, sql);
    change.bind(1, statement).execute();
    check(change);
}

void forgetGroups(sqlite3* db, qint64 statement) {
    execute(db, "delete from orvex_fin.agrupamento_conciliacao where id_extrato_bancario = ?1",
            statement);
}

// Puts back what markReconciled changed and returns the statement to 'A'. The status from
// lockStatement is not looked at: a statement that was never reconciled has no saved rows, so it
// just loses its accepted groups and becomes 'A'.
void desfazerConciliacao(sqlite3_context* context, int, sqlite3_value** argv) {
    guarded(context, [&](sqlite3* db) {
        const qint64 statement = keyOf(argv[0]);
        Savepoint savepoint(db);
        lockStatement(db, statement);
        // Has to come before the delete below, which removes the saved values. The inner select
        // looks them up by movement alone, so it counts on one saved row per movement.
        execute(db,
                "update orvex_fin.movimento_bancario set (situacao, data_conciliacao) ="
                " (select c.situacao_anterior, c.data_conciliacao_anterior"
                " from orvex_fin.conciliacao_movimento c where c.sequencial_movimento_bancario ="
                " movimento_bancario.sequencial_movimento_bancario)"
                " where sequencial_movimento_bancario in (select sequencial_movimento_bancario"
                " from orvex_fin.conciliacao_movimento where id_extrato_bancario = ?1)",
                statement);
        execute(db, "delete from orvex_fin.conciliacao_movimento where id_extrato_bancario = ?1",
                statement);
        forgetGroups(db, statement);
        execute(db,
                "update orvex_fin.extrato_bancario set situacao = 'A', data_conciliacao = null,"
                " usuario_conciliacao = null where id_extrato_bancario = ?1",
                statement);
        savepoint.release();
    });
}

// Removes a statement with its items and groups. The dependent rows go first, so that none refers
// to a statement already gone.
void excluiExtratoBancario(sqlite3_context* context, int, sqlite3_value** argv) {
    guarded(context, [&](sqlite3* db) {
        const qint64 statement = keyOf(argv[0]);
        Savepoint savepoint(db);
        // Tested under the lock, so a reconciliation on another connection cannot slip in before
        // the deletes. Deleting a reconciled statement would also lose the link to the movements
        // it marked.
        if (lockStatement(db, statement) == QLatin1String("C"))
            throw Failure(QStringLiteral("ORVEX-20404: extrato bancario %1 conciliado nao pode "
                                         "ser excluido")
                              .arg(statement));
        forgetGroups(db, statement);
        execute(db, "delete from orvex_fin.extrato_bancario_item where id_extrato_bancario = ?1",
                statement);
        execute(db, "delete from orvex_fin.extrato_bancario where id_extrato_bancario = ?1",
                statement);
        savepoint.release();
    });
}

void sessaoConciliacao(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context,
               static_cast<const ReconciliationState*>(sqlite3_user_data(context))->sessao);
}

void deleteState(void* state) {
    delete static_cast<ReconciliationState*>(state);
}

} // namespace

void registerReconciliationRoutines(sqlite3* db, Session* session) {
    // Shared by the two functions registered next, so the one that writes the log and the one that
    // names its session agree.
    auto* state = new ReconciliationState;
    // The log view calls it, so it must be usable from the schema.
    sqlite3_create_function_v2(db, "sessao_conciliacao", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, state,
                               sessaoConciliacao, nullptr, nullptr, deleteState);
    // Gets the same state without a destructor: the registration of sessao_conciliacao owns it,
    // and a second one would free it twice.
    sqlite3_create_function_v2(db, "gera_conciliacao", 2, SQLITE_UTF8, state, geraConciliacao,
                               nullptr, nullptr, nullptr);
    // These four do not read the reconciliation state and are registered with the session instead.
    define(db, "saldo_anterior", 2, session, balance<saldoAnteriorSql>);
    define(db, "valor_nao_compensado", 2, session, balance<valorNaoCompensadoSql>);
    define(db, "desfazer_conciliacao", 1, session, desfazerConciliacao);
    define(db, "exclui_extrato_bancario", 1, session, excluiExtratoBancario);
}

} // namespace hostdb::sqlite
