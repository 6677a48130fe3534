#include "ImportFixture.h"
#include "TestConnection.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

using namespace importfixture;

namespace {

const QString kSample = QStringLiteral("txt/bradesco_237.txt");

// What the database holds of the sample's import: headers of account 2 in
// March 2025, their entries, and the headers that store the file.
struct Held {
    int headers = 0;
    int entries = 0;
    int files = 0;
    bool operator==(const Held&) const = default;
};

QString describe(const Held& held) {
    return QStringLiteral("%1 headers, %2 entries, %3 files")
        .arg(held.headers)
        .arg(held.entries)
        .arg(held.files);
}

// For QCOMPARE, which frees what it gets.
char* toString(const Held& held) {
    return QTest::toString(describe(held));
}

const Held kNone{0, 0, 0};
const Held kAll{2, 5, 2};

} // namespace

// The write of an import killed with SIGKILL at every statement and at
// moments in between, on each backend: afterwards the database holds all
// of the import or none of it.
class TstImportCrash : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    QString m_spec;

    Held held() {
        const QString march = QStringLiteral(" where e.sequencial_conta_corrente = 2"
                                             " and e.data_movimento between ? and ?");
        const QVariantList days{QDate(2025, 3, 1), QDate(2025, 3, 31)};
        Held h;
        h.headers = count(
            m_host->database(),
            QStringLiteral("select count(*) from orvex_fin.extrato_bancario e") + march, days);
        h.entries = count(m_host->database(),
                          QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item i"
                                         " join orvex_fin.extrato_bancario e"
                                         " on e.id_extrato_bancario = i.id_extrato_bancario") +
                              march,
                          days);
        h.files = count(m_host->database(),
                        QStringLiteral("select count(*) from orvex_fin.extrato_bancario e") +
                            march + QStringLiteral(" and e.arquivo_importado = ?"),
                        days + QVariantList{sampleBytes(kSample)});
        return h;
    }

    // Removes a completed import, so the next run may write it again.
    bool forget() {
        QSqlQuery q(m_host->database());
        return q.exec(QStringLiteral("delete from orvex_fin.extrato_bancario"
                                     " where sequencial_conta_corrente = 2"
                                     " and data_movimento between '2025-03-01' and '2025-03-31'"));
    }

    void start(QProcess& helper, int stopAt) {
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QStringLiteral(IMPORTCRASH_HELPER),
                     {m_spec, kSample, QString::number(stopAt)});
    }

    // The helper's next line, or an empty text when it ends or is too slow.
    static QString nextLine(QProcess& helper) {
        QElapsedTimer waited;
        waited.start();
        while (!helper.canReadLine()) {
            if (waited.elapsed() > 20000 || helper.state() == QProcess::NotRunning)
                return {};
            helper.waitForReadyRead(100);
        }
        return QString::fromUtf8(helper.readLine()).trimmed();
    }

    static bool waitFor(QProcess& helper, const QString& line) {
        for (QString read = nextLine(helper); !read.isEmpty(); read = nextLine(helper)) {
            if (read == line)
                return true;
            if (read.startsWith(QStringLiteral("error")) ||
                read.startsWith(QStringLiteral("refused"))) {
                qWarning("%s", qPrintable(read));
                return false;
            }
        }
        return false;
    }

    static void kill(QProcess& helper) {
        helper.kill(); // SIGKILL
        helper.waitForFinished(10000);
    }

private Q_SLOTS:
    void initTestCase() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        const hostdb::ConnectionSpec spec = m_host->spec();
        m_spec = spec.backend == hostdb::Backend::SQLite ? QStringLiteral("sqlite:") + spec.path
                                                         : spec.describe();
        QCOMPARE(held(), kNone);
    }

    void cleanupTestCase() { m_host.reset(); }

    // Stopped after any statement of the write, nothing is left; run
    // through, everything is.
    void killedAtEveryStatement() {
        QProcess whole;
        start(whole, -1);
        QVERIFY(waitFor(whole, QStringLiteral("staged")));
        int steps = 0;
        QString line;
        for (line = nextLine(whole); line.startsWith(QStringLiteral("at ")); line = nextLine(whole))
            ++steps;
        QCOMPARE(line, QStringLiteral("done 5"));
        QVERIFY(whole.waitForFinished(10000));
        QCOMPARE(held(), kAll);
        QVERIFY(forget());
        QCOMPARE(steps, 6); // opened, 2 headers and their files, the entries

        for (int stop = 0; stop < steps; ++stop) {
            QProcess helper;
            start(helper, stop);
            QVERIFY2(waitFor(helper, QStringLiteral("at %1").arg(stop)), qPrintable(m_spec));
            kill(helper);
            QCOMPARE(held(), kNone);
        }
    }

    // Killed at moments spread over the write, the commit included: all or
    // nothing, never part.
    void killedAtAnyMoment() {
        QProcess timing;
        start(timing, -1);
        QVERIFY(waitFor(timing, QStringLiteral("staged")));
        QElapsedTimer write;
        write.start();
        QVERIFY(waitFor(timing, QStringLiteral("done 5")));
        const qint64 duration = write.nsecsElapsed() / 1000;
        QVERIFY(timing.waitForFinished(10000));
        QVERIFY(forget());

        constexpr int moments = 8;
        int all = 0;
        for (int i = 0; i <= moments; ++i) {
            QProcess helper;
            start(helper, -1);
            QVERIFY(waitFor(helper, QStringLiteral("staged")));
            // Up to a little past the write's own length, so the commit is in range.
            QThread::usleep(unsigned(duration * 5 * i / (4 * moments)));
            kill(helper);
            const Held now = held();
            QVERIFY2(now == kNone || now == kAll, qPrintable(describe(now)));
            if (now == kAll) {
                ++all;
                QVERIFY(forget());
            }
        }
        qInfo("write of %lld us; %d of %d runs completed before the kill", duration, all,
              moments + 1);
    }
};

QTEST_GUILESS_MAIN(TstImportCrash)
#include "tst_importcrash.moc"
