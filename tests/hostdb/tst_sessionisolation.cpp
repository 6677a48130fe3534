/*
 * Opens several connections to one PostgreSQL database and checks which scratch rows each of them
 * sees, then which rows go away when a connection is opened. The module's plain table names show a
 * connection its own rows, while the tables ending in _sessao hold those of all connections, with
 * the owner's pid in sessao. The tests write to the latter directly to stand in for connections
 * that have ended. On another backend they are skipped.
 */
#include "HostSql.h"
#include "TestHostDatabase.h"

#include <QtTest>

// Two clerks on one server: the scratch tables hold each connection's own
// rows, although the module writes plain inserts, deletes and updates.
class tst_SessionIsolation : public QObject {
    Q_OBJECT

private slots:
    void rowsBelongToTheirConnection_data();
    void rowsBelongToTheirConnection();
    void rowsOfAnEndedConnectionAreDropped();
    void olderDatabaseClearsEndedConnectionsOnOpening();
};

// One row for each scratch table. The single placeholder belongs to the first column, so the
// clerk's mark lands in the column that is read back; the other values are the same for both
// clerks.
void tst_SessionIsolation::rowsBelongToTheirConnection_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns"); // first column is the one compared
    QTest::addColumn<QString>("values");
    QTest::newRow("key list") << QStringLiteral("orvex.clausula_in")
                              << QStringLiteral("caracter, chave") << QStringLiteral("?, 7");
    QTest::newRow("staging") << QStringLiteral("orvex_fin.temp_extrato_bancario")
                             << QStringLiteral("historico, banco, tipo")
                             << QStringLiteral("?, 1, 'C'");
    QTest::newRow("staging errors") << QStringLiteral("orvex_fin.temp_erro_extrato_bancario")
                                    << QStringLiteral("erro, tipo") << QStringLiteral("?, 'H'");
    QTest::newRow("divergences") << QStringLiteral("orvex_fin.log_conciliacao")
                                 << QStringLiteral("documento_extrato, valor_extrato")
                                 << QStringLiteral("?, 10");
    QTest::newRow("host parameters")
        << QStringLiteral("orvex.orvex_session") << QStringLiteral("c_value, name, n_value")
        << QStringLiteral("?, '*BDE*LANGUAGE', 1");
    QTest::newRow("inconsistencies")
        << QStringLiteral("orvex_fis.inconsistencia_contabilizacao")
        << QStringLiteral("descricao_erro, codigo_empresa") << QStringLiteral("?, 1");
}

void tst_SessionIsolation::rowsBelongToTheirConnection() {
    // Declared before the connection handles, so it is destroyed after them. Each data row builds
    // a database of its own.
    TestHostDatabase host;
    // Skipping comes before the database is made, so a SQLite run does not create one for nothing.
    if (!host.isPostgres())
        QSKIP("one clerk per SQLite file");
    ORVEX_CREATE_HOST_DB(host);
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QFETCH(QString, values);
    // Takes the name up to the first comma: "caracter, chave" gives "caracter".
    const QString column = columns.section(QLatin1Char(','), 0, 0);
    QSqlDatabase a = host.database();
    QSqlDatabase b = host.openSession(QStringLiteral("clerk_b"));
    // Both clerks insert the same row but for the mark 'a' or 'b', and each must read back their
    // own. Then b updates and deletes without a where clause. If the update reached further than
    // b's rows, a would read 'changed'; if the delete did, a would find nothing. At the end a
    // clears its row as well, which shows that a plain delete works for either connection.
    SQL_TRY({
        const QString insert =
            QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns, values);
        run(a, insert, {QStringLiteral("a")});
        run(b, insert, {QStringLiteral("b")});
        const QString mine = QStringLiteral("select %1 from %2").arg(column, table);
        QCOMPARE(scalar(a, mine).toString(), QStringLiteral("a"));
        QCOMPARE(scalar(b, mine).toString(), QStringLiteral("b"));

        run(b, QStringLiteral("update %1 set %2 = 'changed'").arg(table, column));
        run(b, QStringLiteral("delete from %1").arg(table));
        QCOMPARE(scalar(b, QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
        QCOMPARE(scalar(a, mine).toString(), QStringLiteral("a"));
        run(a, QStringLiteral("delete from %1").arg(table));
        QCOMPARE(scalar(a, QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    });
}

void tst_SessionIsolation::rowsOfAnEndedConnectionAreDropped() {
    TestHostDatabase host;
    if (!host.isPostgres())
        QSKIP("one clerk per SQLite file");
    ORVEX_CREATE_HOST_DB(host);
    // The steps depend on their order. Clerk b is open before the row with its pid is written, so
    // no opening has cleared it and b reads 'left behind' as its own. The dead pid lies 100000
    // above the highest one in pg_stat_activity, so no connection listed there holds it. The
    // quoted '7' takes the type of its column, which lets one insert serve three tables. Opening c
    // must remove the dead rows; b then calls limpa_sessao itself to lose the old row, and a's
    // 'mine' has to outlast both.
    SQL_TRY({
        // A pid is reused after its connection ends; a row that connection
        // left carries the new connection's pid. Rows of pids that no
        // connection holds any more (a killed client's) are nobody's.
        // Opening clears both (limpa_sessao) and leaves live connections'
        // rows alone.
        QSqlDatabase a = host.database();
        QSqlDatabase b = host.openSession(QStringLiteral("clerk_b"));
        const int pid = scalar(b, QStringLiteral("select pg_backend_pid()")).toInt();
        const int dead = scalar(a, QStringLiteral("select max(pid) + 100000 from "
                                                  "pg_stat_activity"))
                             .toInt();
        run(a,
            QStringLiteral("insert into orvex.clausula_in_sessao (sessao, chave, caracter)"
                           " values (?, 7, 'left behind')"),
            {pid});
        for (const QString& table : {QStringLiteral("orvex.clausula_in_sessao (sessao, chave)"),
                                     QStringLiteral("orvex_fin.temp_extrato_bancario_sessao "
                                                    "(sessao, banco)"),
                                     QStringLiteral("orvex_fin.temp_erro_extrato_bancario_sessao "
                                                    "(sessao, tipo)")})
            run(a, QStringLiteral("insert into %1 values (?, '7')").arg(table), {dead});
        run(a,
            QStringLiteral("insert into orvex.clausula_in (chave, caracter) values (7, 'mine')"));
        QCOMPARE(scalar(b, QStringLiteral("select caracter from orvex.clausula_in")).toString(),
                 QStringLiteral("left behind"));
        QSqlDatabase c = host.openSession(QStringLiteral("clerk_c"));
        QCOMPARE(scalar(c,
                        QStringLiteral("select (select count(*) from orvex.clausula_in_sessao"
                                       " where sessao = ?) + (select count(*) from"
                                       " orvex_fin.temp_extrato_bancario_sessao where sessao = ?)"
                                       " + (select count(*) from"
                                       " orvex_fin.temp_erro_extrato_bancario_sessao"
                                       " where sessao = ?)"),
                        {dead, dead, dead})
                     .toInt(),
                 0);
        run(b, QStringLiteral("select limpa_sessao()"));
        QCOMPARE(scalar(b, QStringLiteral("select count(*) from orvex.clausula_in")).toInt(), 0);
        QCOMPARE(scalar(a, QStringLiteral("select caracter from orvex.clausula_in")).toString(),
                 QStringLiteral("mine"));
    });
}

// A database made before the cleaning covered ended connections: its
// routine cleared only the opener's own pid. Opening it takes the upgrade
// first, so the rows a killed client left are gone at once.
void tst_SessionIsolation::olderDatabaseClearsEndedConnectionsOnOpening() {
    // Starts from a current database and turns it back: the older routine is put in place and the
    // version set to 1.
    TestHostDatabase host;
    if (!host.isPostgres())
        QSKIP("SQLite has no sessions");
    ORVEX_CREATE_HOST_DB(host);
    QSqlDatabase a = host.database();
    // The version is read before it is set back, to be compared at the end. The row of the dead
    // pid is written while a is the one connection open, so what removes it is the opening of b.
    // The older routine would leave that row, as its pid is not b's own; a count of 0 therefore
    // shows that the upgrade replaced the routine before the cleaning ran. The count is taken on
    // the _sessao table, since the plain name would hide a foreign row and give 0 in either case.
    SQL_TRY({
        QSqlQuery old(a);
        QVERIFY2(old.exec(QStringLiteral("create or replace function public.limpa_sessao()"
                                         " returns void language sql as 'delete from"
                                         " orvex.clausula_in_sessao where sessao ="
                                         " pg_backend_pid()'")),
                 qPrintable(old.lastError().text()));
        const int current =
            scalar(a, QStringLiteral("select max(versao) from orvex_fin.versao_conciliacao"))
                .toInt();
        run(a, QStringLiteral("update orvex_fin.versao_conciliacao set versao = 1"));
        const int dead =
            scalar(a, QStringLiteral("select max(pid) + 100000 from pg_stat_activity")).toInt();
        run(a,
            QStringLiteral("insert into orvex_fin.temp_extrato_bancario_sessao (sessao, banco)"
                           " values (?, 1)"),
            {dead});
        QSqlDatabase b = host.openSession(QStringLiteral("clerk_b"));
        QCOMPARE(scalar(b, QStringLiteral("select count(*) from"
                                          " orvex_fin.temp_extrato_bancario_sessao"))
                     .toInt(),
                 0);
        QCOMPARE(scalar(b, QStringLiteral("select max(versao) from orvex_fin.versao_conciliacao"))
                     .toInt(),
                 current);
    });
}

// The main made here runs a QCoreApplication, so no display is needed. The .moc is included below
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_SessionIsolation)
#include "tst_sessionisolation.moc"
