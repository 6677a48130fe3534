/*
 * Feeds script texts to hostdb::splitStatements and compares the list it returns, statement by
 * statement and in order. The expected texts carry neither the closing semicolon nor the blank
 * space between statements.
 */
#include "hostdb/Script.h"

#include <QtTest>

// Splitting a PostgreSQL script into the statements sent one by one.
class tst_Script : public QObject {
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
};

void tst_Script::splits_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("plain") << QStringLiteral("create table a (x int);\n\ninsert into a values (1);")
                           << QStringList{QStringLiteral("create table a (x int)"),
                                          QStringLiteral("insert into a values (1)")};
    // The doubled quote in 'it''s; ok' must not end the literal, or the semicolon after it would
    // split the insert.
    QTest::newRow("semicolons in quotes")
        << QStringLiteral("insert into a values ('x;y', 'it''s; ok'); select \"a;b\" from a;")
        << QStringList{QStringLiteral("insert into a values ('x;y', 'it''s; ok')"),
                       QStringLiteral("select \"a;b\" from a")};
    // A body ends at the tag that opened it: the $$ inside $body$ is plain text, and so is the
    // semicolon before it.
    QTest::newRow("dollar-quoted bodies")
        << QStringLiteral("create function f() returns void as $$ begin; end $$;"
                          "create function g() returns text as $body$ select 'a;$$' $body$;")
        << QStringList{
               QStringLiteral("create function f() returns void as $$ begin; end $$"),
               QStringLiteral("create function g() returns text as $body$ select 'a;$$' $body$")};
    // A comment ahead of a statement stays part of it. The rest of the script holds nothing but
    // comments and yields no statement.
    QTest::newRow("comments") << QStringLiteral(
                                     "-- a; comment\nselect 1; /* b; */ -- only comments;\n")
                              << QStringList{QStringLiteral("-- a; comment\nselect 1")};
    QTest::newRow("last statement without semicolon")
        << QStringLiteral("select 1;select 2")
        << QStringList{QStringLiteral("select 1"), QStringLiteral("select 2")};
}

void tst_Script::splits() {
    QFETCH(QString, script);
    // QTEST fetches the "statements" column of the current row itself.
    QTEST(hostdb::splitStatements(script), "statements");
}

QTEST_GUILESS_MAIN(tst_Script)
#include "tst_script.moc"
