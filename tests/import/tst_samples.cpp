#include "OwnTables.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/StatementFile.h"
#include "import/core/StatementSource.h"

#include <QSqlQuery>
#include <QtTest>

using namespace importcore;

Q_DECLARE_METATYPE(importcore::FixedWidthRequest::Layout)
Q_DECLARE_METATYPE(importcore::FebrabanProfile)

// The files of samples/ import into the demo data as their names say:
// cleanly, with inconsistencies of every kind, or refused by the length
// check.
class tst_Samples : public QObject {
    Q_OBJECT

private slots:
    void importIntoDemoData_data();
    void importIntoDemoData();
};

void tst_Samples::importIntoDemoData_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<FixedWidthRequest::Layout>("layout");
    QTest::addColumn<FebrabanProfile>("profile");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<double>("account");
    QTest::addColumn<int>("lines");
    const auto febraban = FixedWidthRequest::Layout::Febraban;
    const struct {
        const char* name;
        FixedWidthRequest::Layout layout;
        FebrabanProfile profile;
        const char* bank;
        double account;
        int lines;
    } readers[] = {
        {"febraban/bradesco_237", febraban, FebrabanProfile::Bank237, "237", 2, 5},
        {"febraban/sofisa_637", febraban, FebrabanProfile::Bank637, "637", 3, 3},
        {"febraban/brasil_001", febraban, FebrabanProfile::General, "1", 1, 5},
        {"txt/bradesco_237", FixedWidthRequest::Layout::Txt, FebrabanProfile::General, "237", 2, 5},
    };
    for (const auto& r : readers) {
        const QString ext = r.layout == febraban ? QStringLiteral(".ret") : QStringLiteral(".txt");
        for (const char* suffix : {"", "_inconsistencias", "_estrutura_invalida"}) {
            const QString file = QLatin1String(r.name) + QLatin1String(suffix) + ext;
            QTest::newRow(qPrintable(file)) << file << r.layout << r.profile
                                            << QString::fromLatin1(r.bank) << r.account << r.lines;
        }
    }
}

void tst_Samples::importIntoDemoData() {
    QFETCH(QString, file);
    QFETCH(FixedWidthRequest::Layout, layout);
    QFETCH(FebrabanProfile, profile);
    QFETCH(QString, bank);
    QFETCH(double, account);
    QFETCH(int, lines);
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    FixedWidthRequest request;
    request.layout = layout;
    request.profile = profile;
    request.bankText = bank;
    request.account = account;
    const QString path = qEnvironmentVariable("ORVEX_SOURCE_DIR", QStringLiteral(ORVEX_SOURCE)) +
                         QStringLiteral("/samples/") + file;
    try {
        const FixedWidthResult result =
            importFixedWidth(*database, readStatementFile(path), request);
        QVERIFY(!file.contains(QStringLiteral("invalida")));
        QSqlQuery kinds(host.database());
        QVERIFY(kinds.exec(
            onOwnTables(host.database(),
                        QStringLiteral("select distinct tipo from "
                                       "orvex_fin.temp_erro_extrato_bancario order by tipo"))));
        QStringList found;
        while (kinds.next())
            found << kinds.value(0).toString();
        if (file.contains(QStringLiteral("inconsistencias"))) {
            // Every kind the checks produce; the bank check only where the
            // profile has one.
            const bool bankCheck = layout == FixedWidthRequest::Layout::Febraban &&
                                   profile != FebrabanProfile::General;
            QCOMPARE(found.join(QLatin1Char(' ')),
                     bankCheck ? QStringLiteral("A B C E H") : QStringLiteral("A C E H"));
            QVERIFY(result.staged > lines);
        } else {
            QCOMPARE(found, QStringList());
            QCOMPARE(result.staged, lines);
        }
        database->rollback();
    } catch (const ReadError& e) {
        QVERIFY2(file.contains(QStringLiteral("invalida")), qPrintable(e.text()));
        QCOMPARE(e.message(), QStringLiteral("Estrutura do arquivo inválida!"));
    } catch (const db::DatabaseError& e) {
        QFAIL(qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(tst_Samples)
#include "tst_samples.moc"
