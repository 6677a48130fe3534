#include "ImportFixture.h"
#include "StatementBuilder.h"
#include "TestConnection.h"

#include "hostdb/HostDatabase.h"
#include "import/core/FebrabanProfiles.h"
#include "import/core/FebrabanReader.h"
#include "import/core/ImportCommit.h"
#include "import/core/Staging.h"
#include "import/core/StatementImport.h"

#include <QtTest>

using namespace importfixture;
using namespace statementbuilder;
using importcore::CommitOutcome;
using importcore::ImportOutcome;
using importcore::KnownLines;
using importcore::OnReconciled;

namespace {

const QDate d17{2013, 5, 17}, d20{2013, 5, 20}, d21{2013, 5, 21};

Entry line(const QDate& day, const char* history, qint64 cents, const char* type,
           const char* document) {
    Entry e;
    e.date = day;
    e.history = QString::fromLatin1(history);
    e.cents = cents;
    e.type = QString::fromLatin1(type);
    e.document = QString::fromLatin1(document);
    return e;
}

// A FEBRABAN 237 file of account 2: its opening, its lines, and a trailer
// that declares the totals and the closing they come to.
QByteArray file(qint64 opening, const QList<Entry>& entries) {
    QStringList lines{febrabanHeader(opening)};
    qint64 debits = 0, credits = 0;
    for (const Entry& e : entries) {
        lines << febrabanDetail(e, importcore::FebrabanProfile::Bank237);
        (e.type == QLatin1String("D") ? debits : credits) += e.cents;
    }
    lines << withClosing(febrabanTrailer(debits, credits), opening + credits - debits);
    return fileBytes(lines);
}

// The bank cuts A on the 20th; B opens there with A's closing, brings a
// late line of the 20th, then the 21st.
const QList<Entry> linesA = {line(d17, "DEPOSITO EM DINHEIRO", 100000, "C", "1"),
                             line(d20, "TARIFA BANCARIA", 1000, "D", "2"),
                             line(d20, "PAGAMENTO FORNECEDOR", 20000, "D", "3")};
const QList<Entry> linesB = {line(d20, "PAGAMENTO APLIC AUT", 30000, "D", "4"),
                             line(d21, "DEPOSITO EM DINHEIRO", 5000, "C", "5")};
const QByteArray fileA = file(100000, linesA);
const QByteArray fileB = file(179000, linesB);

} // namespace

// Consecutive files of one account that overlap: each line is written
// once, whatever the order, and the days' balances follow the newer file.
class tst_OverlappingFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_database;

    ImportOutcome import(const QByteArray& bytes) {
        importcore::ImportRequest request;
        request.bankCode = QStringLiteral("237");
        request.account = kBradesco;
        return importcore::importStatement(*m_database, bytes, request);
    }

    // Imports and writes as the review does.
    CommitOutcome importAndWrite(const QByteArray& bytes,
                                 OnReconciled onReconciled = OnReconciled::Refuse) {
        const ImportOutcome staged = import(bytes);
        if (staged.stop != ImportOutcome::Stop::None) {
            CommitOutcome stopped;
            stopped.stop = CommitOutcome::Stop::AlreadyImported;
            stopped.message = staged.message;
            stopped.known = staged.known;
            return stopped;
        }
        return importcore::gravaExtratos(*m_database, bytes, {},
                                         importcore::dayBalances(staged.checks.options.statements),
                                         onReconciled);
    }

    // "entries|cents|opening/closing|status" of account 2's statement of
    // the day, as committed.
    QString day(const QDate& date) {
        QSqlQuery q(m_host->database());
        q.prepare(
            QStringLiteral("select (select count(*) from orvex_fin.extrato_bancario_item i"
                           "         where i.id_extrato_bancario = e.id_extrato_bancario),"
                           "       (select cast(sum(i.valor) * 100 as integer) from "
                           "orvex_fin.extrato_bancario_item"
                           "        i where i.id_extrato_bancario = e.id_extrato_bancario),"
                           "       e.saldo_inicial_banco, e.saldo_final_banco, e.situacao"
                           "  from orvex_fin.extrato_bancario e"
                           " where e.sequencial_conta_corrente = 2 and e.data_movimento = ?"));
        q.addBindValue(date);
        if (!q.exec())
            return q.lastError().text();
        if (!q.next())
            return QStringLiteral("none");
        const auto money = [&](int c) {
            return q.value(c).isNull() ? QStringLiteral("-")
                                       : QString::number(qRound64(q.value(c).toDouble() * 100));
        };
        return QStringLiteral("%1|%2|%3/%4|%5")
            .arg(q.value(0).toString(), q.value(1).toString(), money(2), money(3),
                 q.value(4).toString());
    }

    void exec(const QString& sql, const QVariantList& binds = {}) {
        QSqlQuery q(m_host->database());
        q.prepare(sql);
        for (const QVariant& value : binds)
            q.addBindValue(value);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    void expectBothFilesWritten() {
        QCOMPARE(day(d17), QStringLiteral("1|100000|100000/200000|A"));
        QCOMPARE(day(d20), QStringLiteral("3|51000|200000/149000|A"));
        QCOMPARE(day(d21), QStringLiteral("1|5000|149000/154000|A"));
    }

private slots:
    void init() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_database = m_host->bindDataBase();
    }
    void cleanup() {
        m_database.reset();
        m_host.reset();
    }

    // A then B: B continues A's 20th, whose late line joins its statement
    // and whose closing is B's.
    void nextFileAddsItsLateLine() {
        QCOMPARE(importAndWrite(fileA).stop, CommitOutcome::Stop::None);
        const ImportOutcome b = import(fileB);
        QCOMPARE(b.stop, ImportOutcome::Stop::None);
        QCOMPARE(b.staged, 2);
        QCOMPARE(b.checks.errorRows, 0);
        QVERIFY2(b.checks.warnings.isEmpty(), qPrintable(b.checks.warnings.value(0).solucao));
        const CommitOutcome written = importcore::gravaExtratos(
            *m_database, fileB, {}, importcore::dayBalances(b.checks.options.statements));
        QVERIFY2(written.stop == CommitOutcome::Stop::None, qPrintable(written.message));
        QCOMPARE(written.headers, 1);
        expectBothFilesWritten();
    }

    // B then A: A brings what B lacks, and B's closing of the 20th stands.
    void earlierFileAfterwardsAddsWhatIsMissing() {
        QCOMPARE(importAndWrite(fileB).stop, CommitOutcome::Stop::None);
        const CommitOutcome a = importAndWrite(fileA);
        QVERIFY2(a.stop == CommitOutcome::Stop::None, qPrintable(a.message));
        expectBothFilesWritten();
        // Nothing of either twice.
        QCOMPARE(importAndWrite(fileB).stop, CommitOutcome::Stop::AlreadyImported);
        expectBothFilesWritten();
    }

    // The same file again writes nothing and says how many lines of each
    // day it knew.
    void sameFileAgainWritesNothing() {
        QCOMPARE(importAndWrite(fileA).stop, CommitOutcome::Stop::None);
        const ImportOutcome again = import(fileA);
        QCOMPARE(again.stop, ImportOutcome::Stop::AlreadyImported);
        QCOMPARE(again.message, QStringLiteral("Arquivo já importado"));
        QCOMPARE(again.known, (KnownLines{{d17, 1}, {d20, 2}}));
        QCOMPARE(importcore::knownLinesNote(again.known),
                 QStringLiteral("17/05/2013 já importado: 1 lançamentos\n"
                                "20/05/2013 já importado: 2 lançamentos"));
        QVERIFY(!m_database->inTransaction());
        QCOMPARE(day(d20), QStringLiteral("2|21000|200000/179000|A"));
    }

    // The day sent again, whole, with a second fee equal to the first: the
    // fee is a new line, summed into the day's fee as the write sums equal
    // lines; the known lines are skipped.
    void equalLinesStayApart() {
        QCOMPARE(importAndWrite(fileA).stop, CommitOutcome::Stop::None);
        QList<Entry> again = linesA;
        again << line(d20, "TARIFA BANCARIA", 1000, "D", "2");
        const CommitOutcome written = importAndWrite(file(100000, again));
        QVERIFY2(written.stop == CommitOutcome::Stop::None, qPrintable(written.message));
        QCOMPARE(written.entries, 1);
        // The later cut of the same day declares where it ends now.
        QCOMPARE(day(d20), QStringLiteral("2|22000|200000/178000|A"));
    }

    // A late line of a reconciled day: refused and listed; left out while
    // the rest is written; or written once the day is reopened.
    void lateLineOfAReconciledDay_data() {
        QTest::addColumn<int>("onReconciled");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QString>("day20");
        QTest::addColumn<QString>("day21");
        QTest::newRow("refused") << int(OnReconciled::Refuse)
                                 << int(CommitOutcome::Stop::ReconciledDates)
                                 << QStringLiteral("2|21000|200000/179000|C")
                                 << QStringLiteral("none");
        QTest::newRow("left out") << int(OnReconciled::LeaveOut) << int(CommitOutcome::Stop::None)
                                  << QStringLiteral("2|21000|200000/179000|C")
                                  << QStringLiteral("1|5000|149000/154000|A");
        QTest::newRow("reopened") << int(OnReconciled::Reopen) << int(CommitOutcome::Stop::None)
                                  << QStringLiteral("3|51000|200000/149000|A")
                                  << QStringLiteral("1|5000|149000/154000|A");
    }
    void lateLineOfAReconciledDay() {
        QFETCH(int, onReconciled);
        QFETCH(int, stop);
        QFETCH(QString, day20);
        QFETCH(QString, day21);
        QCOMPARE(importAndWrite(fileA).stop, CommitOutcome::Stop::None);
        exec(QStringLiteral("update orvex_fin.extrato_bancario set situacao = 'C'"
                            " where sequencial_conta_corrente = 2 and data_movimento = ?"),
             {d20});
        const CommitOutcome written = importAndWrite(fileB, OnReconciled(onReconciled));
        QCOMPARE(int(written.stop), stop);
        QCOMPARE(written.reconciledLines,
                 QStringLiteral("20/05/2013: PAGAMENTO APLIC AUT 300,00 D"));
        importcore::descartaImportacao(*m_database);
        QCOMPARE(day(d20), day20);
        QCOMPARE(day(d21), day21);
    }

    // A day keyed by hand is the clerk's: the file is refused, naming it.
    void dayKeyedByHandRefuses() {
        exec(QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                            " sequencial_conta_corrente, data_movimento, situacao, origem)"
                            " values (999001, 2, ?, 'A', 'M')"),
             {d20});
        const CommitOutcome written = importAndWrite(fileB);
        QCOMPARE(written.stop, CommitOutcome::Stop::StatementExists);
        QVERIFY2(written.message.contains(QStringLiteral("20/05/2013")),
                 qPrintable(written.message));
        importcore::descartaImportacao(*m_database);
        QCOMPARE(day(d21), QStringLiteral("none"));
    }

    // Statements imported before lines had keys get theirs from their
    // stored files in the upgrade: the same file again writes nothing, the
    // next adds only its own.
    void upgradedDatabaseKnowsEarlierImports() {
        QCOMPARE(importAndWrite(fileA).stop, CommitOutcome::Stop::None);
        // As a database of the version before: no keys, no profiles, and
        // an Itau statement imported.
        exec(QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                            " sequencial_conta_corrente, data_movimento, situacao, origem,"
                            " arquivo_importado) values (999002, 4, ?, 'A', 'A', ?)"),
             {d17, QByteArray("?")});
        exec(QStringLiteral("delete from orvex_fin.extrato_bancario_linha"));
        exec(QStringLiteral("delete from orvex_fin.perfil_febraban"));
        // Before the line keys' step (the 9th).
        exec(QStringLiteral("update orvex_fin.versao_conciliacao set versao = 8"));
        QSqlDatabase database = m_host->database();
        ORVEX_TRY(hostdb::upgrade(database));
        const QString keys =
            QStringLiteral("select count(*) from orvex_fin.extrato_bancario_linha");
        QCOMPARE(count(database, keys), 0);
        QCOMPARE(import(fileA).stop, ImportOutcome::Stop::AlreadyImported);
        QCOMPARE(count(database, keys), 3);
        const CommitOutcome b = importAndWrite(fileB);
        QVERIFY2(b.stop == CommitOutcome::Stop::None, qPrintable(b.message));
        QCOMPARE(b.entries, 2);
        expectBothFilesWritten();
        // Itau's texts are read as they were, for the rules written on them.
        const std::optional<importcore::FebrabanLayout> itau =
            importcore::bankLayout(*m_database, 341);
        QVERIFY(itau);
        QCOMPARE(itau->historyFirst, 181);
        QVERIFY(importcore::historyColumnsNotice(*m_database, 341).isEmpty());
    }

    // A database without Itau statements reads Itau as Itau writes: the
    // check digit in 72 when 71 is blank, the history from 177.
    void itauProfileReadsItsColumns() {
        const std::optional<importcore::FebrabanLayout> itau =
            importcore::bankLayout(*m_database, 341);
        QVERIFY(itau);
        QVERIFY(!importcore::bankLayout(*m_database, 237));
        Entry e = line(d20, "", 1000, "D", "000188");
        e.bank = 341;
        e.accountDigit = QStringLiteral(" ");
        QString detail = febrabanDetail(e, importcore::FebrabanProfile::General);
        put(detail, 72, 72, QStringLiteral("7"));
        put(detail, 177, 201, QStringLiteral("CH COMPENSADO 033 000188"));
        importcore::ReadOptions options;
        options.layout = itau;
        const importcore::StatementFile read = importcore::readFebraban(
            fileBytes({febrabanHeader(0, 341), detail, febrabanTrailer(1000, 0, 341)}), options);
        QCOMPARE(read.lines.size(), 1);
        QCOMPARE(read.lines.first().accountDigit, QStringLiteral("7"));
        QCOMPARE(read.lines.first().history.trimmed(), QStringLiteral("CH COMPENSADO 033 000188"));
        QVERIFY(importcore::historyColumnsNotice(*m_database, 341).contains(QStringLiteral("177")));
        QVERIFY(importcore::historyColumnsNotice(*m_database, 237).isEmpty());

        // Imported into Itau account 92471-7 with a rule on the whole text:
        // nothing inconsistent.
        exec(
            QStringLiteral("insert into orvex_fin.conta_corrente (sequencial_conta_corrente,"
                           " sequencial_agencia, codigo_empresa, numero_conta, digito, nome, ativa)"
                           " values (90, 4, 1, '92471', '7', 'Itau Movimento', 'S')"));
        exec(QStringLiteral("insert into orvex_fin.historico_conciliacao_extrato (codigo_banco,"
                            " historico_correspondente, forma_busca_hist_bancario,"
                            " codigo_historico_bancario_deb, atualiza_extrato)"
                            " values (341, 'CH COMPENSADO', 1, 103, 1)"));
        e.agency = 789;
        e.agencyDigit = QStringLiteral("1");
        e.account = 92471;
        detail = febrabanDetail(e, importcore::FebrabanProfile::General);
        put(detail, 72, 72, QStringLiteral("7"));
        put(detail, 177, 201, QStringLiteral("CH COMPENSADO 033 000188"));
        importcore::ImportRequest request;
        request.bankCode = QStringLiteral("341");
        request.account = 90;
        const ImportOutcome staged = importcore::importStatement(
            *m_database, fileBytes({febrabanHeader(0, 341), detail, febrabanTrailer(1000, 0, 341)}),
            request);
        QCOMPARE(staged.staged, 1);
        QCOMPARE(importcore::listaInconsistencias(*m_database).value(0).erro, QString());
        QCOMPARE(staged.checks.errorRows, 0);
        m_database->rollback();
    }

    // A bank that never fills the trailer's closing and totals: the file
    // declares none and imports.
    void zeroFilledTrailerImports() {
        QStringList lines{febrabanHeader(100000)};
        for (const Entry& e : linesA)
            lines << febrabanDetail(e, importcore::FebrabanProfile::Bank237);
        QString trailer = febrabanTrailer(0, 0);
        put(trailer, 143, 168, QString(26, QLatin1Char('0')));
        lines << trailer;
        const ImportOutcome staged = import(fileBytes(lines));
        QCOMPARE(staged.stop, ImportOutcome::Stop::None);
        QCOMPARE(staged.checks.errorRows, 0);
        QCOMPARE(staged.checks.options.statements.size(), 1);
        QVERIFY(!staged.checks.options.statements.first().closingCents);
        QVERIFY(!staged.checks.options.statements.first().declaredDebitCents);
        m_database->rollback();
    }
};

QTEST_GUILESS_MAIN(tst_OverlappingFiles)
#include "tst_overlappingfiles.moc"
