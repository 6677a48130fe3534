/*
 * Checks that host::clockDiffers reports a gap of more than three hours between two times, in
 * either direction.
 */
#include "host/ClockCheck.h"

#include <QTest>

class TstClockCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void differsBeyondThreeHours_data() {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<bool>("differs");
        QTest::newRow("same") << 0 << false;
        // The limit itself is accepted: 10800 seconds either way is no difference, 10801 is.
        QTest::newRow("server 3h ahead") << 3 * 3600 << false;
        QTest::newRow("server 3h behind") << -3 * 3600 << false;
        QTest::newRow("3h and 1s ahead") << 3 * 3600 + 1 << true;
        QTest::newRow("3h and 1s behind") << -3 * 3600 - 1 << true;
        QTest::newRow("ten hours") << 10 * 3600 << true;
    }
    void differsBeyondThreeHours() {
        QFETCH(int, offsetSeconds);
        QFETCH(bool, differs);
        // Late in the evening, so that the server's clock crosses midnight.
        const QDateTime local(QDate(2026, 12, 14), QTime(22, 30, 0));
        QCOMPARE(host::clockDiffers(local.addSecs(offsetSeconds), local), differs);
    }

    // Wall-clock times: a zone carried by one side changes nothing.
    void comparesWallClockTimes() {
        // Read as wall clocks these are exactly three hours apart, so within the limit. Compared
        // as instants on a machine at UTC-3, they would be six hours apart and fail.
        const QDateTime server(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        const QDateTime local(QDate(2026, 3, 1), QTime(15, 0), Qt::LocalTime);
        QVERIFY(!host::clockDiffers(server, local));
    }
};

QTEST_MAIN(TstClockCheck)
#include "tst_clockcheck.moc"
