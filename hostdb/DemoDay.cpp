/*
 * Marks a database as holding demo data, reads that mark back, and empties the database again, on
 * SQLite or PostgreSQL. The mark is one date in the table orvex.demonstracao, which recordDemoDay
 * creates and fills and demoDay looks up. dropSchema removes that table with the rest, so a
 * database is dropped before it is marked anew. The statements that change the schema go through
 * run, which turns a failure into an Error, while demoDay answers a failed read with an empty
 * optional.
 */
#include "hostdb/DemoDay.h"

#include "hostdb/Error.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/Opening.h"
#include "hostdb/Rows.h"
#include "hostdb/Script.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace hostdb {

namespace {

const char* const schemas[] = {"orvex_fin", "orvex_fis", "orvex_ger", "orvex"};

// PostgreSQL prepares no DDL: statements without values run unprepared.
QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    // Values bind by position, in list order, one for each question mark. When prepare fails, exec
    // is skipped, so lastError still tells why the prepare failed.
    QSqlQuery query(db);
    bool ok = true;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
    }
    if (!ok)
        throw Error(detail::tr("Falha ao preparar o banco de demonstração: %1")
                        .arg(query.lastError().text()));
    return query;
}

// What the PostgreSQL scripts create in public: functions, by name.
QStringList publicFunctions() {
    static const QRegularExpression created(
        QStringLiteral("create\\s+(?:or\\s+replace\\s+)?function\\s+public\\.(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const char* script : {"schema", "routines", "reconciliation"}) {
        const QString resource =
            QStringLiteral(":/hostdb/postgres/%1.sql").arg(QLatin1String(script));
        // Names are lowered because PostgreSQL folds unquoted names and proname is compared by
        // case: "CREATE FUNCTION public.Soma(" yields "soma". A function whose script text does
        // not spell out "public." is not found, and so not dropped.
        auto matches = created.globalMatch(readScript(resource));
        while (matches.hasNext())
            names.append(matches.next().captured(1).toLower());
    }
    names.removeDuplicates();
    return names;
}

void dropPostgres(QSqlDatabase& db) {
    for (const char* schema : schemas)
        run(db, QStringLiteral("drop schema if exists %1 cascade").arg(QLatin1String(schema)));
    run(db, QStringLiteral("drop table if exists public.dual cascade"));
    // The names travel as one comma-joined value, which is sound because \w+ cannot match a comma.
    // The regprocedure cast adds the argument types, as in "soma(integer,integer)", so each
    // overload of a name gets its own drop. "if exists" covers one that an earlier cascade already
    // took.
    QSqlQuery functions = run(db,
                              QStringLiteral("select p.oid::regprocedure::text from pg_proc p"
                                             " where p.pronamespace = 'public'::regnamespace"
                                             " and p.proname = any(string_to_array(?, ','))"),
                              {publicFunctions().join(QLatin1Char(','))});
    QStringList signatures;
    while (functions.next())
        signatures.append(functions.value(0).toString());
    for (const QString& signature : std::as_const(signatures))
        run(db, QStringLiteral("drop function if exists public.%1 cascade").arg(signature));
}

// Views first, as they name the tables; a table takes its indexes and
// triggers with it.
void dropSqlite(QSqlDatabase& db) {
    for (const char* type : {"view", "table"}) {
        for (const char* schema : {"orvex_fin", "orvex_fis", "orvex_ger", "orvex", "main"}) {
            // In LIKE a bare underscore matches any character, so it is escaped to keep only the
            // "sqlite_" prefix out. SQLite reserves that prefix for its own tables and refuses to
            // drop them.
            QSqlQuery objects =
                run(db,
                    QStringLiteral("select name from %1.sqlite_master"
                                   " where type = ? and name not like 'sqlite!_%' escape '!'")
                        .arg(QLatin1String(schema)),
                    {QString::fromLatin1(type)});
            // The names are read to the end before the first drop, since SQLite will not drop a
            // table while a select is still running on the connection.
            QStringList names;
            while (objects.next())
                names.append(objects.value(0).toString());
            for (const QString& name : std::as_const(names))
                run(db, QStringLiteral("drop %1 %2.\"%3\"")
                            .arg(QLatin1String(type), QLatin1String(schema), name));
        }
    }
}

} // namespace

// Gives an empty optional when the table is absent, has no row or holds no valid date.
std::optional<QDate> demoDay(QSqlDatabase& db) {
    // Catalog reads first: a failing statement would spoil an open
    // PostgreSQL transaction.
    QSqlQuery present(db);
    const QString catalog =
        isSQLite(db)
            ? QStringLiteral("select count(*) from orvex.sqlite_master where name = 'demonstracao'")
            : QStringLiteral("select count(*) from pg_catalog.pg_tables"
                             " where schemaname = 'orvex' and tablename = 'demonstracao'");
    if (!present.exec(catalog) || !present.next() || present.value(0).toInt() == 0)
        return std::nullopt;
    QSqlQuery day(db);
    if (!day.exec(QStringLiteral("select dia from orvex.demonstracao")) || !day.next())
        return std::nullopt;
    const QVariant value = day.value(0);
    // A text value is cut to its date part, so "2024-03-15T00:00:00" is read as "2024-03-15".
    const QDate date = value.typeId() == QMetaType::QDate
                           ? value.toDate()
                           : QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// The create has no "if not exists", so a second call throws until dropSchema has run.
void recordDemoDay(QSqlDatabase& db, const QDate& today) {
    run(db, QStringLiteral("create table orvex.demonstracao (dia %1 not null)")
                .arg(isSQLite(db) ? QStringLiteral("text") : QStringLiteral("date")));
    Rows row(db, QStringLiteral("insert into orvex.demonstracao (dia) values (?)"));
    row.add({row.day(today)});
}

// Starts its own transaction, so call it with none open. On SQLite it empties main too, whatever
// the tables there are for.
void dropSchema(QSqlDatabase& db) {
    const bool sqlite = isSQLite(db);
    // SQLite checks foreign keys while it empties a dropped table; the
    // setting cannot change inside a transaction.
    if (sqlite)
        run(db, QStringLiteral("pragma foreign_keys = off"));
    if (!db.transaction())
        throw Error(
            detail::tr("Falha ao apagar o banco de demonstração: %1").arg(db.lastError().text()));
    try {
        if (sqlite)
            dropSqlite(db);
        else
            dropPostgres(db);
        // The commit sits inside the try so that a failed one is rolled back as well.
        if (!db.commit())
            throw Error(detail::tr("Falha ao preparar o banco de demonstração: %1")
                            .arg(db.lastError().text()));
    } catch (...) {
        db.rollback();
        // Uses exec directly, not run, so that a failure here cannot replace the exception being
        // rethrown.
        if (sqlite)
            QSqlQuery(db).exec(QStringLiteral("pragma foreign_keys = on"));
        throw;
    }
    if (sqlite)
        run(db, QStringLiteral("pragma foreign_keys = on"));
}

} // namespace hostdb
