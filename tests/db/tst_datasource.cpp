/*
 * Checks that db::DataSource, a Qt item model, mirrors a db::Query in both directions. The table
 * is filled once, and a single test then walks through open, cursor moves, an edit and close, each
 * step relying on the state left by the one before.
 */
#include "DatabaseFixture.h"

#include "db/DataSource.h"
#include "db/Query.h"

#include <QSignalSpy>
#include <QSqlQuery>

class TestDataSource : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsTheQuery();

private:
    DatabaseFixture m_db;
};

void TestDataSource::initTestCase() {
    ORVEX_OPEN_TEST_DB(m_db);
    QSqlQuery q = m_db.query();
    QVERIFY_SQL(
        q, q.exec(QStringLiteral("create table t (id integer, valor numeric(15,2), dia date)")));
    // The second row brings the two special cases: a negative amount and a null date, which must
    // show as empty text.
    QVERIFY_SQL(
        q, q.exec(QStringLiteral("insert into t values (1, 1234.5, '2024-01-31'), (2, -3, null)")));
}

void TestDataSource::cleanupTestCase() {
    m_db.close();
}

void TestDataSource::followsTheQuery() {
    db::Query query;
    query.setSql(QStringLiteral("select id, valor, dia from t order by id"));
    // Formats and labels are set before the query is open and must still hold for the fields it
    // then delivers.
    query.defineField(QStringLiteral("valor")).setDisplayFormat(QStringLiteral("#,0.00;-#,0.00"));
    query.defineField(QStringLiteral("dia")).setDisplayLabel(QStringLiteral("Data"));
    db::DataSource source;
    source.setDataSet(&query);
    QCOMPARE(source.rowCount(), 0);
    QCOMPARE(source.currentRow(), -1);

    QSignalSpy current(&source, &db::DataSource::currentRowChanged);
    ORVEX_TRY(query.open());
    QCOMPARE(source.rowCount(), 2);
    QCOMPARE(source.columnCount(), 3);
    QCOMPARE(source.data(source.index(0, 1)).toString(), QStringLiteral("1.234,50"));
    QCOMPARE(source.data(source.index(1, 1)).toString(), QStringLiteral("-3,00"));
    QCOMPARE(source.data(source.index(0, 2)).toString(), QStringLiteral("31/01/2024"));
    QCOMPARE(source.data(source.index(1, 2)).toString(), QString());
    // The edit role gives the plain number, without the display format.
    QCOMPARE(source.data(source.index(1, 1), Qt::EditRole), QVariant(-3.0));
    QCOMPARE(source.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Data"));

    // The current row follows the cursor, and the cursor follows the view.
    query.next();
    QCOMPARE(source.currentRow(), 1);
    QCOMPARE(current.last().first().toInt(), 1);
    // Model rows count from 0 and recNo from 1, so row 0 is record 1.
    source.setCurrentRow(0);
    QCOMPARE(query.recNo(), 1);

    QSignalSpy changed(&source, &QAbstractItemModel::dataChanged);
    query.edit();
    query.setFieldValue(QStringLiteral("valor"), 7.0);
    // One changed field gives exactly one signal, and the model shows the new value before
    // anything is posted.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(source.data(source.index(0, 1)).toString(), QStringLiteral("7,00"));
    query.cancel();

    QSignalSpy reset(&source, &QAbstractItemModel::modelReset);
    query.close();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(source.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestDataSource)
#include "tst_datasource.moc"
