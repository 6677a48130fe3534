/*
 * Brings an account's stored days together with the lines waiting in the staging table. It finds
 * which staged dates already have a statement, lists or drops the staged lines of given days,
 * undoes a reconciliation, corrects declared balances, folds new items into matching older ones
 * and records line keys. The functions share no state but the database, and none opens a
 * transaction, so making several of them succeed or fail together is up to the caller. Balances
 * are compared as whole cents and turned back into amounts only when written.
 */
#include "import/core/StoredDays.h"

#include "import/core/ImportStatement.h"

#include "db/DisplayFormat.h"

#include <QStringList>

#include <cmath>

namespace importcore {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// A null column stays distinct from zero: no declared balance is not a balance of 0.00. Rounding
// matters because 0.29 * 100.0 comes out just under 29, and a plain cast would give 28.
std::optional<qint64> cents(const db::Field& field) {
    if (field.isNull())
        return std::nullopt;
    return qint64(std::llround(field.asFloat() * 100.0));
}

QVariant amount(const std::optional<qint64>& cents) {
    // An absent balance becomes a null that still carries the type Double, so the column is
    // written as null and not as 0.
    return cents ? QVariant(double(*cents) / 100.0) : QVariant(QMetaType(QMetaType::Double));
}

// The items' columns that make two entries one.
const QString SameEntry = QStringLiteral(
    "coalesce(n.codigo_historico_bancario, -1) = coalesce(o.codigo_historico_bancario, -1)"
    " and coalesce(n.documento, '') = coalesce(o.documento, '')"
    " and coalesce(n.codigo_especie_movimento, '') = coalesce(o.codigo_especie_movimento, '')"
    " and coalesce(n.codigo_empenho, -1) = coalesce(o.codigo_empenho, -1)"
    " and coalesce(n.codigo_objeto_custo, -1) = coalesce(o.codigo_objeto_custo, -1)");

} // namespace

// Only dates present in staging are looked up, so the result depends on what is staged at the time
// of the call. A staged date missing from the result has no statement in this account yet.
StoredDays storedDays(db::Database& database, double account) {
    Statement find(
        database,
        {QStringLiteral("select e.id_extrato_bancario, e.data_movimento, e.situacao, e.origem,"),
         QStringLiteral("       e.saldo_inicial_banco, e.saldo_final_banco"),
         QStringLiteral("  from orvex_fin.extrato_bancario e"),
         QStringLiteral(" where e.sequencial_conta_corrente = :conta"),
         QStringLiteral("   and e.data_movimento in (select t.data_lancamento"),
         QStringLiteral("                              from orvex_fin.temp_extrato_bancario t)")});
    find.query.setParam(QStringLiteral("conta"), account);
    find.query.open();
    StoredDays days;
    db::Query& q = find.query;
    for (q.first(); !q.eof(); q.next()) {
        StoredDay day;
        day.id = q.fieldByName(QStringLiteral("id_extrato_bancario")).asInteger();
        day.imported = q.fieldByName(QStringLiteral("origem")).asString() == QLatin1String("A");
        day.reconciled = q.fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("C");
        day.openingCents = cents(q.fieldByName(QStringLiteral("saldo_inicial_banco")));
        day.closingCents = cents(q.fieldByName(QStringLiteral("saldo_final_banco")));
        days.insert(q.fieldByName(QStringLiteral("data_movimento")).asDate(), day);
    }
    return days;
}

// A statement with no recorded origin counts as keyed by hand: the coalesce turns null into 'M',
// which differs from 'A'.
bool keyedByHand(db::Database& database, double account, const QDate& day) {
    Statement find(database, {QStringLiteral("select e.id_extrato_bancario"),
                              QStringLiteral("  from orvex_fin.extrato_bancario e"),
                              QStringLiteral(" where e.sequencial_conta_corrente = :conta"),
                              QStringLiteral("   and e.data_movimento = :dia"),
                              QStringLiteral("   and coalesce(e.origem, 'M') <> 'A'")});
    find.query.setParam(QStringLiteral("conta"), account);
    find.query.setParam(QStringLiteral("dia"), day);
    find.query.open();
    return !find.query.isEmpty();
}

// Days come out in the order given, and within a day lines are sorted by history and then amount.
// A day with nothing staged adds no text, and an empty list gives an empty string.
QString stagedLinesOf(db::Database& database, const QList<QDate>& days) {
    QStringList lines;
    for (const QDate& day : days) {
        Statement staged(database, {QStringLiteral("select t.historico, t.valor, t.tipo"),
                                    QStringLiteral("  from orvex_fin.temp_extrato_bancario t"),
                                    QStringLiteral(" where t.data_lancamento = :dia"),
                                    QStringLiteral(" order by t.historico, t.valor")});
        staged.query.setParam(QStringLiteral("dia"), day);
        staged.query.open();
        db::Query& q = staged.query;
        for (q.first(); !q.eof(); q.next())
            lines << QStringLiteral("%1: %2 %3 %4")
                         .arg(day.toString(DateFormat),
                              q.fieldByName(QStringLiteral("historico")).asString(),
                              db::formatFloat(q.fieldByName(QStringLiteral("valor")).asFloat(),
                                              QStringLiteral("#,0.00;-#,0.00")),
                              q.fieldByName(QStringLiteral("tipo")).asString());
    }
    return lines.join(QLatin1Char('\n'));
}

// The key of a line goes with its staged row, so storeLineKeys records nothing for days left out
// before it runs.
void leaveOut(db::Database& database, const QList<QDate>& days) {
    for (const QDate& day : days) {
        Statement drop(database, {QStringLiteral("delete from orvex_fin.temp_extrato_bancario"),
                                  QStringLiteral(" where data_lancamento = :dia")});
        drop.query.setParam(QStringLiteral("dia"), day);
        drop.query.execSQL();
    }
}

void reopen(db::Database& database, qint64 statement) {
    Statement undo(database,
                   {QStringLiteral("select desfazer_conciliacao(:id_extrato_bancario) from dual")});
    undo.query.setParam(QStringLiteral("id_extrato_bancario"), statement);
    // Opening the select is what runs the database function; the row it returns is not read.
    undo.query.open();
}

// Writes the balances a file declares for one day over the stored ones, with care at the file's
// two ends, where it may cover only part of the day. A day the file declares nothing for is left
// untouched.
void updateDeclaredBalances(db::Database& database, double account, const QDate& day,
                            const StoredDay& stored, const DayBalances& balances) {
    const auto found = balances.constFind(day);
    if (found == balances.cend())
        return;
    // The next stored day opens where this one closed: a file went past
    // the day and declared where it ended.
    const auto confirmedLater = [&] {
        Statement next(database, {QStringLiteral("select e.saldo_inicial_banco"),
                                  QStringLiteral("  from orvex_fin.extrato_bancario e"),
                                  QStringLiteral(" where e.sequencial_conta_corrente = :conta"),
                                  QStringLiteral("   and e.data_movimento > :dia"),
                                  QStringLiteral(" order by e.data_movimento")});
        next.query.setParam(QStringLiteral("conta"), account);
        next.query.setParam(QStringLiteral("dia"), day);
        next.query.open();
        // The closing is known to be present when this runs, since the caller tests it first. A
        // later day with a null opening therefore never counts as confirmation.
        return !next.query.isEmpty() &&
               cents(next.query.fieldByName(QStringLiteral("saldo_inicial_banco"))) ==
                   stored.closingCents;
    };
    std::optional<qint64> opening = stored.openingCents;
    std::optional<qint64> closing = stored.closingCents;
    // On the file's first day a stored opening wins, because the file may begin in mid-day. For a
    // file of days 3 to 5, day 3 keeps its stored opening of 100.00 even if the file says 130.00,
    // while days 4 and 5 take the file's.
    if (found->openingCents && (day != balances.firstKey() || !opening))
        opening = found->openingCents;
    // On the file's last day the stored closing is kept only if the next stored day confirms it.
    // With 150.00 stored and the next day opening at 150.00, a declared 120.00 is ignored; if the
    // next day opens at another figure or there is none, 120.00 replaces it. The lookup comes last
    // in the test, so it runs for that day alone.
    if (found->closingCents && (day != balances.lastKey() || !closing || !confirmedLater()))
        closing = found->closingCents;
    // Equal balances, including two absent ones, need no update.
    if (opening == stored.openingCents && closing == stored.closingCents)
        return;
    Statement update(database,
                     {QStringLiteral("update orvex_fin.extrato_bancario"),
                      QStringLiteral("   set saldo_inicial_banco = :saldo_inicial_banco,"),
                      QStringLiteral("       saldo_final_banco = :saldo_final_banco"),
                      QStringLiteral(" where id_extrato_bancario = :id_extrato_bancario")});
    update.query.setParam(QStringLiteral("saldo_inicial_banco"), amount(opening));
    update.query.setParam(QStringLiteral("saldo_final_banco"), amount(closing));
    update.query.setParam(QStringLiteral("id_extrato_bancario"), stored.id);
    update.query.execSQL();
}

// Folds the items just added to a statement into the imported ones it already had. Items with an
// id of at least firstNew are the new ones, so the caller must take that id before inserting. A
// new item with no older match stays as its own entry. Null and missing values compare as equal in
// SameEntry, so two items without a document can still match.
void mergeEntries(db::Database& database, qint64 statement, qint64 firstNew) {
    // Restricted to imported items: one entered by hand is never increased, and a new item that
    // matches only such a one is not deleted.
    const QString older =
        QStringLiteral("o.id_extrato_bancario = :extrato and o.id_extrato_bancario_item < :novo"
                       " and o.origem = 'A'");
    const QString newer = QStringLiteral(
        "n.id_extrato_bancario = :extrato2 and n.id_extrato_bancario_item >= :novo2");
    // Adds the sum of all matching new items at once: an older 100.00 with new ones of 30.00 and
    // 20.00 becomes 150.00. The exists clause keeps older items without a match out of the update,
    // where the empty sum would turn their amount into null.
    Statement add(
        database,
        {QStringLiteral("update orvex_fin.extrato_bancario_item as o"),
         QStringLiteral("   set valor = valor + (select sum(n.valor)"),
         QStringLiteral("                         from orvex_fin.extrato_bancario_item n"),
         QStringLiteral("                        where ") + newer,
         QStringLiteral("                          and ") + SameEntry + QLatin1Char(')'),
         QStringLiteral(" where ") + older,
         QStringLiteral("   and exists (select 1 from orvex_fin.extrato_bancario_item n"),
         QStringLiteral("                where ") + newer,
         QStringLiteral("                  and ") + SameEntry + QLatin1Char(')')});
    // Serves both statements, as each contains the older and the newer condition and so all four
    // parameters.
    const auto bind = [&](db::Query& q) {
        q.setParam(QStringLiteral("extrato"), statement);
        q.setParam(QStringLiteral("novo"), firstNew);
        q.setParam(QStringLiteral("extrato2"), statement);
        q.setParam(QStringLiteral("novo2"), firstNew);
    };
    bind(add.query);
    add.query.execSQL();
    // Must come after the update, which reads the amounts of the rows deleted here. The same
    // conditions are used from the other side, so the rows removed are those already added in.
    Statement drop(
        database, {QStringLiteral("delete from orvex_fin.extrato_bancario_item as n"),
                   QStringLiteral(" where ") + newer,
                   QStringLiteral("   and exists (select 1 from orvex_fin.extrato_bancario_item o"),
                   QStringLiteral("                where ") + older,
                   QStringLiteral("                  and ") + SameEntry + QLatin1Char(')')});
    bind(drop.query);
    drop.query.execSQL();
}

// Takes each key's statement from the stored day of the same date, so the statements must exist
// before this runs; a staged line whose day has none is passed over. Lines without a key are
// skipped.
void storeLineKeys(db::Database& database, double account) {
    Statement store(
        database,
        {QStringLiteral("insert into orvex_fin.extrato_bancario_linha"),
         QStringLiteral("       (id_extrato_bancario, sequencial_conta_corrente, chave)"),
         QStringLiteral("select e.id_extrato_bancario, e.sequencial_conta_corrente, t.chave"),
         QStringLiteral("  from orvex_fin.temp_extrato_bancario t"),
         QStringLiteral("  join orvex_fin.extrato_bancario e"),
         QStringLiteral("    on e.data_movimento = t.data_lancamento"),
         QStringLiteral("   and e.sequencial_conta_corrente = :conta"),
         QStringLiteral(" where t.chave is not null")});
    store.query.setParam(QStringLiteral("conta"), account);
    store.query.execSQL();
}

} // namespace importcore
