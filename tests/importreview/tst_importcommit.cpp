#include "ImportFixture.h"
#include "TestConnection.h"

#include "import/core/ImportCommit.h"
#include "import/core/ImportSql.h"

#include "db/Query.h"

#include <QtTest>

using importcore::CommitOutcome;
using namespace importfixture;

Q_DECLARE_METATYPE(importcore::CommitOutcome::Stop)

// The write of a staged and checked import on the demo data: one header
// per day storing the file, one entry per matched row, all or nothing.
class TstImportCommit : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_database;

    // m_database stays null when the database is skipped or fails.
    void open(const QDate& today) {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo, today);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_database = m_host->bindDataBase();
    }

    QSqlDatabase connection() const { return m_host->database(); }

    // Headers of account 2 in March 2025, the month of the samples.
    int marchHeaders() {
        return count(connection(),
                     QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                    " where sequencial_conta_corrente = 2"
                                    " and data_movimento between ? and ?"),
                     {QDate(2025, 3, 1), QDate(2025, 3, 31)});
    }

    // The documents of the March entries of account 2, by entry key.
    QStringList documentsByKey() {
        QStringList documents;
        for (const QVariant& value :
             column(connection(), QStringLiteral("select i.documento"
                                                 " from orvex_fin.extrato_bancario_item i"
                                                 " join orvex_fin.extrato_bancario e"
                                                 " on e.id_extrato_bancario = i.id_extrato_bancario"
                                                 " where e.sequencial_conta_corrente = 2"
                                                 " and e.data_movimento >= '2025-03-01'"
                                                 " and e.data_movimento < '2025-04-01'"
                                                 " order by i.id_extrato_bancario_item")))
            documents << value.toString();
        return documents;
    }

    // The headers of account 2 in March, each with its stored file.
    QList<QVariant> marchFiles() {
        return column(connection(), QStringLiteral("select arquivo_importado"
                                                   " from orvex_fin.extrato_bancario"
                                                   " where sequencial_conta_corrente = 2"
                                                   " and data_movimento >= '2025-03-01'"
                                                   " and data_movimento < '2025-04-01'"));
    }

    int entries() {
        return count(connection(),
                     QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item"));
    }

private Q_SLOTS:
    void cleanup() {
        m_database.reset();
        m_host.reset();
    }

    // Three rows of the first day go into one header, the two of the next
    // into a second; both store the file as read; a history without
    // commitment or cost object gives null columns.
    void writesOneHeaderPerDayWithTheFile() {
        open(QDate::currentDate());
        if (!m_database)
            return;
        const QString sample = QStringLiteral("txt/bradesco_237.txt");
        const int before = entries();
        CommitOutcome outcome;
        ORVEX_TRY(QCOMPARE(stage(*m_database, sample).checks.errorRows, 0));
        QStringList viewOrder;
        db::Query view;
        view.setDatabaseName(m_database->databaseName());
        view.setSql(importcore::matchedViewSql(m_database->dialect()));
        ORVEX_TRY(view.open());
        for (view.first(); !view.eof(); view.next())
            viewOrder << view.fieldByName(QStringLiteral("numero_documento")).asString();
        view.close();
        ORVEX_TRY(outcome = importcore::gravaExtratos(*m_database, sampleBytes(sample)));
        QCOMPARE(outcome.stop, CommitOutcome::Stop::None);
        QCOMPARE(outcome.message, QStringLiteral("Arquivo Importado com Sucesso! "));
        // Entry keys follow the view's order, as one insert per row gives.
        QCOMPARE(documentsByKey(), viewOrder);
        QCOMPARE(outcome.headers, 2);
        QCOMPARE(outcome.entries, 5);
        QVERIFY(!m_database->inTransaction());

        QSqlQuery headers(connection());
        QVERIFY_SQL(headers,
                    headers.exec(QStringLiteral(
                        "select id_extrato_bancario, data_movimento, situacao, origem,"
                        " arquivo_importado from orvex_fin.extrato_bancario"
                        " where sequencial_conta_corrente = 2 and data_movimento >= '2025-03-01'"
                        " and data_movimento < '2025-04-01' order by data_movimento")));
        QList<int> perHeader;
        const QList<QDate> days{QDate(2025, 3, 10), QDate(2025, 3, 11)};
        for (const QDate& day : days) {
            QVERIFY(headers.next());
            QCOMPARE(headers.value(1).toDate(), day);
            QCOMPARE(headers.value(2).toString(), QStringLiteral("A"));
            QCOMPARE(headers.value(3).toString(), QStringLiteral("A"));
            QCOMPARE(headers.value(4).toByteArray(), sampleBytes(sample));
            perHeader << count(connection(),
                               QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item"
                                              " where id_extrato_bancario = ? and origem = 'A'"),
                               {headers.value(0)});
        }
        QVERIFY(!headers.next());
        QCOMPARE(perHeader, (QList<int>{3, 2}));
        QCOMPARE(entries(), before + 5);

        // Per history: amount, species, commitment and cost object.
        QSqlQuery items(connection());
        QVERIFY_SQL(items, items.exec(QStringLiteral(
                               "select i.codigo_historico_bancario, i.valor,"
                               " i.codigo_especie_movimento, i.codigo_empenho,"
                               " i.codigo_objeto_custo from orvex_fin.extrato_bancario_item i"
                               " join orvex_fin.extrato_bancario e"
                               " on e.id_extrato_bancario = i.id_extrato_bancario"
                               " where e.sequencial_conta_corrente = 2"
                               " and e.data_movimento >= '2025-03-01'"
                               " and e.data_movimento < '2025-04-01'"
                               " order by i.codigo_historico_bancario")));
        QStringList found;
        while (items.next()) {
            QStringList row;
            for (int c = 0; c < 5; ++c)
                row << (items.value(c).isNull() ? QStringLiteral("null")
                                                : items.value(c).toString());
            found << row.join(QLatin1Char(' '));
        }
        QCOMPARE(found, (QStringList{QStringLiteral("101 12.9 DEB 3101 10"),
                                     QStringLiteral("102 1500 CRE 3103 null"),
                                     QStringLiteral("103 350 CH null null"),
                                     QStringLiteral("104 980.4 DEB 3102 10"),
                                     QStringLiteral("105 2000 CRE 3103 20")}));
    }

    // Nothing is written while reconciled days are listed, while a
    // statement exists for a staged day, or while inconsistencies remain.
    void refusesWithoutWriting_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<CommitOutcome::Stop>("stop");
        QTest::addColumn<QString>("message");
        // With the demo made on 15/03/2025, account 2's statement of 10/03
        // is reconciled; made on 11/03/2025, its open statement of 10/03
        // exists (the checks look at the latest day only).
        QTest::newRow("reconciled day")
            << QDate(2025, 3, 15) << "txt/bradesco_237.txt" << CommitOutcome::Stop::ReconciledDates
            << "Processo Cancelado!\n ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) "
               "10/03/2025 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por "
               "favor verifique!";
        QTest::newRow("statement exists")
            << QDate(2025, 3, 11) << "txt/bradesco_237.txt" << CommitOutcome::Stop::StatementExists
            << "Já existe um Extrato Importado para a data 10/03/2025 nesta mesma Conta "
               "Corrente! É necessário excluí-lo\npara conseguir importa-lo novamete! Por "
               "favor, verifique!";
        QTest::newRow("inconsistencies")
            << QDate::currentDate() << "txt/bradesco_237_inconsistencias.txt"
            << CommitOutcome::Stop::Inconsistencies << "";
    }

    void refusesWithoutWriting() {
        QFETCH(QDate, today);
        QFETCH(QString, sample);
        QFETCH(CommitOutcome::Stop, stop);
        QFETCH(QString, message);
        open(today);
        if (!m_database)
            return;
        const int headersBefore = marchHeaders();
        const int entriesBefore = entries();
        CommitOutcome outcome;
        ORVEX_TRY(stage(*m_database, sample));
        ORVEX_TRY(outcome = importcore::gravaExtratos(*m_database, sampleBytes(sample)));
        QCOMPARE(outcome.stop, stop);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.headers, 0);
        // The import's transaction stays open with what it staged, for the
        // clerk to mend (committed where an open one holds writers back).
        QCOMPARE(m_database->inTransaction(), !m_database->dialect().openTransactionHoldsWriters());
        QVERIFY(count(connection(),
                      QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario")) > 0);
        m_database->rollback();
        QCOMPARE(marchHeaders(), headersBefore);
        QCOMPARE(entries(), entriesBefore);
    }

    // The list behind the refusal: one row per distinct error, ordered by
    // the word of its kind; empty for a clean file.
    void inconsistencyList() {
        open(QDate::currentDate());
        if (!m_database)
            return;
        QList<importcore::InconsistencyListRow> rows;
        ORVEX_TRY(stage(*m_database, QStringLiteral("txt/bradesco_237.txt")));
        ORVEX_TRY(rows = importcore::listaInconsistencias(*m_database));
        QCOMPARE(rows.size(), 0);
        ORVEX_TRY(stage(*m_database, QStringLiteral("txt/bradesco_237_inconsistencias.txt")));
        ORVEX_TRY(rows = importcore::listaInconsistencias(*m_database));
        QStringList kinds;
        for (const auto& row : rows) {
            if (kinds.isEmpty() || kinds.last() != row.tipo)
                kinds << row.tipo;
            QVERIFY(!row.erro.isEmpty() && !row.solucao.isEmpty());
        }
        QCOMPARE(kinds, (QStringList{QStringLiteral("Agência"), QStringLiteral("Conta"),
                                     QStringLiteral("Espécie de Movimento"),
                                     QStringLiteral("Histórico")}));
        QCOMPARE(rows.size(),
                 count(connection(), QStringLiteral("select count(*) from (select distinct erro,"
                                                    " solucao, tipo from"
                                                    " orvex_fin.temp_erro_extrato_bancario) d")));
    }

    // An entry the database refuses, on the second day, after the headers
    // and the first day's entries went in: nothing of the import stays, and
    // the database's text follows "Processo Cancelado!".
    void failureInTheMiddleLeavesNothing() {
        open(QDate::currentDate());
        if (!m_database)
            return;
        QCOMPARE(refuseEntry(*m_host, QStringLiteral("3001")), QString());
        const int headersBefore = marchHeaders();
        const int entriesBefore = entries();
        const QString sample = QStringLiteral("txt/bradesco_237.txt");
        QList<int> steps;
        CommitOutcome outcome;
        ORVEX_TRY(stage(*m_database, sample));
        ORVEX_TRY(outcome = importcore::gravaExtratos(*m_database, sampleBytes(sample),
                                                      [&](int step) { steps << step; }));
        QCOMPARE(outcome.stop, CommitOutcome::Stop::Failed);
        QVERIFY2(outcome.message.startsWith(QStringLiteral("Processo Cancelado!\n")) &&
                     outcome.message.contains(QStringLiteral("falha simulada")),
                 qPrintable(outcome.message));
        // Transaction, both headers with their file; the entries fail.
        QCOMPARE(steps, (QList<int>{0, 1, 2, 3, 4}));
        QVERIFY(!m_database->inTransaction());
        QCOMPARE(marchHeaders(), headersBefore);
        QCOMPARE(entries(), entriesBefore);
    }

    // Every header stores exactly the bytes it was given, whatever they
    // are: no byte is escaped, dropped or turned into text, and an empty
    // file is stored empty rather than missing.
    void storesTheFileAsGiven_data() {
        QTest::addColumn<QByteArray>("file");
        QByteArray every;
        for (int i = 0; i < 3 * 256; ++i)
            every += char(i % 256);
        QTest::newRow("every byte value") << every;
        QTest::newRow("quotes and escapes") << QByteArray("'\\x00\\'; --\r\n\\\\N\t\"");
        QTest::newRow("empty") << QByteArray();
    }

    void storesTheFileAsGiven() {
        QFETCH(QByteArray, file);
        open(QDate::currentDate());
        if (!m_database)
            return;
        CommitOutcome outcome;
        ORVEX_TRY(stage(*m_database, QStringLiteral("txt/bradesco_237.txt")));
        ORVEX_TRY(outcome = importcore::gravaExtratos(*m_database, file));
        QCOMPARE(outcome.stop, CommitOutcome::Stop::None);
        const QList<QVariant> files = marchFiles();
        QCOMPARE(files.size(), 2);
        for (const QVariant& stored : files) {
            QVERIFY(!stored.isNull());
            QCOMPARE(stored.toByteArray(), file.isNull() ? QByteArray("") : file);
        }
    }

    // Outside a transaction (the review commits each corrected history), a
    // write that failed leaves nothing behind on the connection: once the
    // cause is gone, the same import is written whole.
    void writesAgainAfterAFailure() {
        open(QDate::currentDate());
        if (!m_database)
            return;
        const QString sample = QStringLiteral("txt/bradesco_237.txt");
        QCOMPARE(refuseEntry(*m_host, QStringLiteral("3001")), QString());
        const int headersBefore = marchHeaders();
        for (int attempt = 0; attempt < 2; ++attempt) {
            CommitOutcome outcome;
            ORVEX_TRY(stage(*m_database, sample));
            if (m_database->inTransaction())
                ORVEX_TRY(m_database->commit());
            ORVEX_TRY(outcome = importcore::gravaExtratos(*m_database, sampleBytes(sample)));
            if (attempt == 0) {
                QCOMPARE(outcome.stop, CommitOutcome::Stop::Failed);
                QCOMPARE(marchHeaders(), headersBefore);
                QSqlQuery ddl(connection());
                QVERIFY_SQL(ddl,
                            ddl.exec(m_host->isPostgres()
                                         ? QStringLiteral("drop trigger falha_teste on"
                                                          " orvex_fin.extrato_bancario_item")
                                         : QStringLiteral("drop trigger orvex_fin.falha_teste")));
            } else {
                QCOMPARE(outcome.stop, CommitOutcome::Stop::None);
                QCOMPARE(outcome.entries, 5);
                QCOMPARE(marchHeaders(), headersBefore + 2);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstImportCommit)
#include "tst_importcommit.moc"
