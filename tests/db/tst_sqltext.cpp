/*
 * Feeds SQL texts to db::SqlText::parse and checks what comes back: the text with ? in place of
 * the named parameters, the distinct names, one index into those names per ?, and whether the text
 * holds anything to run. One data table drives the parameter checks and another the blank check.
 * Rows share no state, since each parses its own text.
 */
#include "db/SqlText.h"

#include <QTest>

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    void parameters_data();
    void parameters();
    void blankText_data();
    void blankText();
};

void TestSqlText::parameters_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("markers");

    // Names match in any case and keep their first spelling: :CONTA and :conta share index 0 and
    // :Dia gets 1, so the three ? carry 0, 0, 1.
    QTest::newRow("repeated name, any case")
        << "select * from t where a = :CONTA and (b = :conta or c = :Dia)"
        << "select * from t where a = ? and (b = ? or c = ?)" << QStringList{"CONTA", "Dia"}
        << QList<int>{0, 0, 1};
    QTest::newRow("numbered") << "where chave = :1"
                              << "where chave = ?" << QStringList{"1"} << QList<int>{0};
    QTest::newRow("quoted text and names")
        << "select ':no', \"a:b\", 'it''s :no' from t where x = :yes"
        << "select ':no', \"a:b\", 'it''s :no' from t where x = ?" << QStringList{"yes"}
        << QList<int>{0};
    // Within a comment the colon gives way to a space, whereas quoted text, as in the row above,
    // comes back unchanged.
    QTest::newRow("comments") << "select 1 /* :no */ from t -- :no\nwhere x = :yes"
                              << "select 1 /*  no */ from t --  no\nwhere x = ?"
                              << QStringList{"yes"} << QList<int>{0};
    QTest::newRow("casts and assignment")
        << "select :v::numeric, x := 1, '10:30'::time"
        << "select ?::numeric, x := 1, '10:30'::time" << QStringList{"v"} << QList<int>{0};
    QTest::newRow("dollar-quoted body")
        << "do $fn$ begin x := :no; end $fn$; select :yes"
        << "do $fn$ begin x := :no; end $fn$; select ?" << QStringList{"yes"} << QList<int>{0};
    QTest::newRow("first-use order")
        << "values (:B, :a, :b, :C)"
        << "values (?, ?, ?, ?)" << QStringList{"B", "a", "C"} << QList<int>{0, 1, 0, 2};
    // With no closing quote the text runs to the end, so :x is no parameter and both lists stay
    // empty.
    QTest::newRow("unterminated quote swallows the rest")
        << "select 'abc :x"
        << "select 'abc :x" << QStringList{} << QList<int>{};
}

void TestSqlText::parameters() {
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, markers);
    const db::SqlText parsed = db::SqlText::parse(sql);
    QCOMPARE(parsed.positional, positional);
    QCOMPARE(parsed.names, names);
    // Copied into a QList so that both sides of the comparison have the same type.
    QCOMPARE(QList<int>(parsed.markers.begin(), parsed.markers.end()), markers);
    QVERIFY(!parsed.blank);
}

void TestSqlText::blankText_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("blank");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("comment only") << "/* inserido para permitir inserir */" << true;
    // White space and line breaks between comments do not count as a statement either.
    QTest::newRow("comments and lines") << "  -- x\n/* y */\n" << true;
    QTest::newRow("statement after comment") << "/* x */ select 1" << false;
}

void TestSqlText::blankText() {
    QFETCH(QString, sql);
    QFETCH(bool, blank);
    QCOMPARE(db::SqlText::parse(sql).blank, blank);
}

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
