/*
 * Builds host databases and reads back the day their demo data is dated from, first as the fixture
 * made them and then after the schema was dropped and created again on the same open connection.
 * Bank statement counts taken around that step show whether the data itself moved with the day.
 */
#include "HostSql.h"
#include "TestHostDatabase.h"

#include "hostdb/DemoDay.h"

#include <QtTest>

// The demo database knows the day it is dated from, and can be made again
// for another day on the same connection.
class tst_DemoDay : public QObject {
    Q_OBJECT

private slots:
    void onlyDemoDataHasADay();
    void droppedAndMadeAgainForToday();
};

void tst_DemoDay::onlyDemoDataHasADay() {
    TestHostDatabase schema;
    ORVEX_CREATE_HOST_DB(schema);
    QSqlDatabase plain = schema.database();
    QVERIFY(!hostdb::demoDay(plain));

    // A day other than today, so that an answer that merely gave the current date would fail.
    const QDate created = QDate::currentDate().addDays(-3);
    TestHostDatabase demo(TestHostDatabase::Content::Demo, created);
    ORVEX_CREATE_HOST_DB(demo);
    QSqlDatabase db = demo.database();
    QCOMPARE(hostdb::demoDay(db), std::optional<QDate>(created));
}

void tst_DemoDay::droppedAndMadeAgainForToday() {
    const QDate today = QDate::currentDate();
    TestHostDatabase demo(TestHostDatabase::Content::Demo, today.addDays(-3));
    ORVEX_CREATE_HOST_DB(demo);
    QSqlDatabase db = demo.database();
    const QString open = QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                        " where data_movimento = ? and situacao = 'A'");
    QCOMPARE(scalar(db, open, {today.addDays(-1)}).toInt(), 0); // dated three days back

    // The second round drops a schema that was itself made by create() on this connection, not by
    // the fixture.
    for (int round = 0; round < 2; ++round) {
        hostdb::dropSchema(db);
        QVERIFY(!hostdb::hasSchema(db));
        QVERIFY(!hostdb::demoDay(db));
        hostdb::create(db, true, today);
        QCOMPARE(hostdb::demoDay(db), std::optional<QDate>(today));
        // The same query gave 0 while the data was dated three days back.
        QCOMPARE(scalar(db, open, {today.addDays(-1)}).toInt(), 4);
        QCOMPARE(scalar(db, QStringLiteral("select count(*) from orvex_fin.movimento_bancario"))
                         .toInt() > 0,
                 true);
    }
    if (!demo.isPostgres()) {
        // SQLite keeps this setting per connection, so it has to be on again after the drop.
        QCOMPARE(scalar(db, QStringLiteral("pragma foreign_keys")).toInt(), 1);
        QCOMPARE(scalar(db, QStringLiteral("pragma orvex_fin.integrity_check")).toString(),
                 QStringLiteral("ok"));
    }
}

QTEST_MAIN(tst_DemoDay)
#include "tst_demoday.moc"
