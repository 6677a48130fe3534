#include "LockHolder.h"
#include "OwnTables.h"
#include "StatementBuilder.h"
#include "TestHostDatabase.h"

#include "hostdb/Rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

// orvex-conciliacao run as a process, as a nightly job runs it, on a demo
// database of the backend under test.
class tst_OrvexConciliacao : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
        QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    };

    std::unique_ptr<TestHostDatabase> m_host;

    static QString sample(const QString& name) {
        return qEnvironmentVariable("ORVEX_SOURCE_DIR", QStringLiteral(ORVEX_SOURCE)) +
               QStringLiteral("/samples/") + name;
    }

    // The connection text orvex-host would take for the test database;
    // without the user, --usuario names it.
    QString connection(bool withUser = true) const { return m_host->connectionText(withUser); }

    static Run run(const QStringList& arguments, const QString& lang = QStringLiteral("C.UTF-8")) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), lang);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ORVEX_CLI), arguments);
        Run result;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    Run runOn(const QString& command, const QStringList& arguments) {
        return run(QStringList{command, QStringLiteral("--db"), connection(),
                               QStringLiteral("--empresa"), QStringLiteral("1")} +
                   arguments);
    }

    int count(const QString& sql) {
        QSqlQuery query(m_host->database());
        if (!query.exec(onOwnTables(m_host->database(), sql)) || !query.next()) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
            return -1;
        }
        return query.value(0).toInt();
    }

    // Runs of the command started together, each with its arguments.
    QList<Run> together(const QList<QStringList>& runs) {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList& arguments : runs) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(QStringLiteral(ORVEX_CLI),
                                    QStringList{arguments.first(), QStringLiteral("--db"),
                                                connection(), QStringLiteral("--empresa"),
                                                QStringLiteral("1")} +
                                        arguments.mid(1));
        }
        QList<Run> results;
        for (const auto& process : processes) {
            Run result;
            if (process->waitForFinished(120000) && process->exitStatus() == QProcess::NormalExit)
                result.exitCode = process->exitCode();
            result.out = QString::fromUtf8(process->readAllStandardOutput());
            result.err = QString::fromUtf8(process->readAllStandardError());
            results.append(result);
        }
        return results;
    }

    // Staged lines and their errors of every connection, as a new
    // connection finds them: opening one clears what ended connections
    // left on PostgreSQL; on SQLite they went with their connection.
    int stagedRows() {
        static int sessions = 0;
        QSqlDatabase fresh = m_host->openSession(QStringLiteral("inspecao_%1").arg(++sessions));
        const QString suffix = m_host->isPostgres() ? QStringLiteral("_sessao") : QString();
        QSqlQuery query(fresh);
        if (!query.exec(
                onOwnTables(fresh, QStringLiteral("select (select count(*) from"
                                                  " orvex_fin.temp_extrato_bancario%1) +"
                                                  " (select count(*) from"
                                                  " orvex_fin.temp_erro_extrato_bancario%1)")
                                       .arg(suffix))) ||
            !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // "entries|cents" of account 2's lines of the overlapping demo pair's
    // days (21 to 25/03/2025).
    QString pairDays() {
        QSqlQuery query(m_host->database());
        if (!query.exec(
                QStringLiteral("select count(*), cast(coalesce(sum(i.valor), 0) * 100 as integer)"
                               "  from orvex_fin.extrato_bancario_item i"
                               "  join orvex_fin.extrato_bancario e"
                               "    on e.id_extrato_bancario = i.id_extrato_bancario"
                               " where e.sequencial_conta_corrente = 2"
                               "   and e.data_movimento between '2025-03-21' and '2025-03-25'")) ||
            !query.next())
            return query.lastError().text();
        return query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }

    // Statements of account 1 (12345-6) on the sample files' days.
    int march2025Statements() {
        return count(QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                    " where sequencial_conta_corrente = 1"
                                    " and data_movimento < '2025-04-01'"));
    }

private slots:
    void init();
    void cleanup() { m_host.reset(); }

    void checkTellsWhatFilesHold();
    void cleanFileWrittenAndReconciled();
    void periodLimitsTheImport();
    void sameFileTwiceWritesNothing();
    void inconsistenciesNotWritten();
    void damagedFileNothingWritten();
    void accountResolvedAsTheWindowsDo_data();
    void accountResolvedAsTheWindowsDo();
    void passwordRefused();
    void reconciliationPreCheck();
    void languageOfMessages();
    void progressOfLargeFiles();
    void twoImportsOfOneFileAtOnce();
    void overlappingFilesDayAfterDay();
    void lateLineOfAReconciledDayLeftOut();
    void twoOverlappingFilesAtOnce();
    void fileCutDuringADayContinues();
    void noStagedLineOutlivesAnImport();
    void twoReconciliationsAtOnce();
    void historyRules();
    void groupsProposedThenAcceptedUnattended();
    void twoUnattendedAcceptsAtOnce();
    void netSettlementsAcceptedUnattended();
    void aNightWithoutTheRightSaysWhy();
    void feeRulesOfAnAccount();
    void declaredBalancesChecked();
    void camtAndMt940PerStatement();
    void balanceGapNeedsAcceptance();
    void hostileFilesRefusedAlike_data();
    void hostileFilesRefusedAlike();
    void progressOfTheWrite();
    void usageErrors_data();
    void usageErrors();
    void busyDatabaseSaidBusy();
    void heldToTheRightsOfItsUser_data();
    void heldToTheRightsOfItsUser();
    void databaseFailureWorded();
    void ruleAddedMeanwhileRefused();
};

void tst_OrvexConciliacao::init() {
    m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(*m_host);
}

void tst_OrvexConciliacao::checkTellsWhatFilesHold() {
    // Layouts guessed from the content, whatever the name says.
    QTemporaryDir dir;
    QFile::copy(sample(QStringLiteral("txt/bradesco_237.txt")),
                dir.filePath(QStringLiteral("a.dat")));
    // A FEBRABAN file with headers and trailers but no entry reads fine,
    // though its trailer's totals and closing balance tell it lost them.
    QFile full(sample(QStringLiteral("febraban/brasil_001.ret")));
    QVERIFY(full.open(QIODevice::ReadOnly));
    QFile empty(dir.filePath(QStringLiteral("vazio.ret")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    for (const QByteArray& line : full.readAll().split('\n')) {
        if (line.size() > 8 && line.at(7) != '3')
            empty.write(line + '\n');
    }
    empty.close();

    const Run ok = run({QStringLiteral("check"), QStringLiteral("--json"),
                        sample(QStringLiteral("febraban/brasil_001.ret")),
                        dir.filePath(QStringLiteral("a.dat")),
                        sample(QStringLiteral("ofx/extrato_bradesco_237.ofx")),
                        dir.filePath(QStringLiteral("vazio.ret"))});
    QCOMPARE(ok.exitCode, 1);
    const QJsonArray files = ok.json().value(QStringLiteral("arquivos")).toArray();
    QCOMPARE(files.size(), 4);
    const struct {
        const char* layout;
        int entries;
        const char* first;
        const char* account;
    } expected[] = {
        {"febraban", 5, "2025-03-10", "banco 1 agência 1234-5 conta 12345-6"},
        {"txt", 5, "2025-03-10", "banco 237 agência 0456-7 conta 98765-4"},
        {"ofx", 4, "2025-03-17", "banco 237 conta 98765-4"},
        {"febraban", 0, "", nullptr},
    };
    for (int i = 0; i < 4; ++i) {
        const QJsonObject file = files.at(i).toObject();
        QCOMPARE(file.value(QStringLiteral("lido")).toBool(), true);
        QCOMPARE(file.value(QStringLiteral("layout")).toString(),
                 QLatin1String(expected[i].layout));
        QCOMPARE(file.value(QStringLiteral("lancamentos")).toInt(), expected[i].entries);
        QCOMPARE(file.value(QStringLiteral("de")).toString(), QLatin1String(expected[i].first));
        if (expected[i].account)
            QCOMPARE(file.value(QStringLiteral("contas")).toArray().first().toString(),
                     QString::fromUtf8(expected[i].account));
    }
    QCOMPARE(files.at(0).toObject().value(QStringLiteral("saldoInicial")).toDouble(), 10000.0);
    QCOMPARE(files.at(0).toObject().value(QStringLiteral("totalCredito")).toDouble(), 1799.99);
    // The sums of the lines read, not the totals the trailer claims.
    QCOMPARE(files.at(3).toObject().value(QStringLiteral("totalCredito")).toDouble(), 0.0);
    QCOMPARE(files.at(3).toObject().value(QStringLiteral("totalDebito")).toDouble(), 0.0);
    QCOMPARE(files.at(3).toObject().value(QStringLiteral("saldoConfere")), QJsonValue(false));
    for (int i = 0; i < 3; ++i)
        QVERIFY(files.at(i).toObject().value(QStringLiteral("saldoConfere")) != QJsonValue(false));

    // One file that cannot be read makes the run fail, and says where.
    const QString fifo = dir.filePath(QStringLiteral("f.ret"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Run bad =
        run({QStringLiteral("check"), sample(QStringLiteral("febraban/brasil_001.ret")),
             sample(QStringLiteral("febraban/brasil_001_estrutura_invalida.ret")),
             dir.filePath(QStringLiteral("nao_existe.ret")), fifo, QStringLiteral("/dev/zero")});
    QCOMPARE(bad.exitCode, 2);
    QCOMPARE(bad.out.count(QStringLiteral(
                 "O caminho informado não é um arquivo comum (pipe, dispositivo ou soquete)!")),
             2);
    QVERIFY2(
        bad.out.contains(QStringLiteral("Estrutura do arquivo inválida! Linha 4, coluna 240.")),
        qPrintable(bad.out));
    QVERIFY2(bad.out.contains(QStringLiteral("lançamentos: 5")), qPrintable(bad.out));
}

void tst_OrvexConciliacao::cleanFileWrittenAndReconciled() {
    const Run imported =
        runOn(QStringLiteral("import"),
              {QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--json"),
               sample(QStringLiteral("febraban/brasil_001.ret"))});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.out + imported.err));
    const QJsonObject file =
        imported.json().value(QStringLiteral("arquivos")).toArray().first().toObject();
    QCOMPARE(file.value(QStringLiteral("gravado")).toBool(), true);
    QCOMPARE(file.value(QStringLiteral("extratos")).toInt(), 2);
    QCOMPARE(file.value(QStringLiteral("lancamentos")).toInt(), 5);
    QCOMPARE(imported.json().value(QStringLiteral("status")).toInt(), 0);
    QCOMPARE(march2025Statements(), 2);
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item i"
                                  " join orvex_fin.extrato_bancario e"
                                  " on e.id_extrato_bancario = i.id_extrato_bancario"
                                  " where e.sequencial_conta_corrente = 1"
                                  " and e.data_movimento < '2025-04-01'")),
             5);

    // The demo's books hold what the bank shows on 10/03/2025: the day
    // reconciles.
    const Run reconciled =
        runOn(QStringLiteral("conciliar"),
              {QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--data"),
               QStringLiteral("10/03/2025"), QStringLiteral("--json")});
    QVERIFY2(reconciled.exitCode == 0, qPrintable(reconciled.out + reconciled.err));
    const QJsonObject json = reconciled.json();
    QCOMPARE(json.value(QStringLiteral("executada")).toBool(), true);
    QCOMPARE(json.value(QStringLiteral("situacao")).toString(), QStringLiteral("C"));
    QCOMPARE(json.value(QStringLiteral("divergencias")).toArray().size(), 0);
    QCOMPARE(
        json.value(QStringLiteral("conta")).toObject().value(QStringLiteral("numero")).toString(),
        QStringLiteral("12345-6"));

    // Without the books of the other day (its two entries and the cheque
    // that cleared then) each of its entries is a divergence.
    QSqlQuery forget(m_host->database());
    QVERIFY2(forget.exec(QStringLiteral("delete from orvex_fin.movimento_bancario"
                                        " where sequencial_conta_corrente = 1 and situacao = 'A'"
                                        " and data < '2025-03-12'")),
             qPrintable(forget.lastError().text()));
    const Run divergent = runOn(QStringLiteral("conciliar"),
                                {QStringLiteral("--conta"), QStringLiteral("12345"),
                                 QStringLiteral("--data"), QStringLiteral("2025-03-11")});
    QCOMPARE(divergent.exitCode, 1);
    QVERIFY2(divergent.out.contains(QStringLiteral("Situação: Divergente")),
             qPrintable(divergent.out));
    QCOMPARE(divergent.out.count(QStringLiteral("extrato: ")), 3);
}

void tst_OrvexConciliacao::periodLimitsTheImport() {
    const auto import = [this](const QString& from, const QString& to) {
        return runOn(QStringLiteral("import"),
                     {QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--de"),
                      from, QStringLiteral("--ate"), to,
                      sample(QStringLiteral("febraban/brasil_001.ret"))});
    };
    Run run = import(QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("nada a gravar")), qPrintable(run.out));
    QCOMPARE(march2025Statements(), 0);

    run = import(QStringLiteral("12/03/2025"), QStringLiteral("11/03/2025"));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(
        run.err.contains(QStringLiteral("A Data Inicial deve ser menor ou igual a Data Final")),
        qPrintable(run.err));

    run = import(QStringLiteral("11/03/2025"), QStringLiteral("2025-03-11"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QCOMPARE(march2025Statements(), 1);
    // What the period leaves out is said, the only lines left out.
    QVERIFY2(run.out.contains(QStringLiteral("  2 lançamento(s) fora do período.")),
             qPrintable(run.out));
}

void tst_OrvexConciliacao::sameFileTwiceWritesNothing() {
    const QStringList arguments{QStringLiteral("--conta"), QStringLiteral("12345"),
                                sample(QStringLiteral("ofx/extrato_bb_001.ofx"))};
    const Run first = runOn(QStringLiteral("import"), arguments);
    QVERIFY2(first.exitCode == 0, qPrintable(first.out + first.err));
    QCOMPARE(march2025Statements(), 3);
    const Run second = runOn(QStringLiteral("import"), arguments);
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.out.contains(QStringLiteral("nada a gravar")) &&
                 second.out.contains(QStringLiteral("Arquivo já importado")),
             qPrintable(second.out));
    QCOMPARE(march2025Statements(), 3);
}

void tst_OrvexConciliacao::inconsistenciesNotWritten() {
    // A clean file and one with inconsistencies in one run: the first is
    // written, the second not, and the run asks for a clerk.
    const Run run = runOn(QStringLiteral("import"),
                          {QStringLiteral("--conta"), QStringLiteral("12345"),
                           sample(QStringLiteral("febraban/brasil_001.ret")),
                           sample(QStringLiteral("febraban/brasil_001_inconsistencias.ret"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains(QStringLiteral("gravado: 2 extrato(s), 5 lançamento(s).")),
             qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("não gravado: ")), qPrintable(run.out));
    QVERIFY(run.out.contains(QStringLiteral("erro: ")));
    QVERIFY(run.out.contains(QStringLiteral("solução: ")));
    QCOMPARE(march2025Statements(), 2); // nothing of 12/03/2025

    const Run json =
        runOn(QStringLiteral("import"),
              {QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--json"),
               sample(QStringLiteral("febraban/brasil_001_inconsistencias.ret"))});
    QCOMPARE(json.exitCode, 1);
    const QJsonObject file =
        json.json().value(QStringLiteral("arquivos")).toArray().first().toObject();
    QCOMPARE(file.value(QStringLiteral("gravado")).toBool(), false);
    const QJsonArray rows = file.value(QStringLiteral("inconsistencias")).toArray();
    QVERIFY(!rows.isEmpty());
    QStringList kinds;
    for (const QJsonValue& row : rows) {
        QVERIFY(!row.toObject().value(QStringLiteral("erro")).toString().isEmpty());
        QVERIFY(!row.toObject().value(QStringLiteral("solucao")).toString().isEmpty());
        kinds << row.toObject().value(QStringLiteral("tipo")).toString();
    }
    QVERIFY2(kinds.size() >= 4, qPrintable(kinds.join(QLatin1Char(','))));
    QCOMPARE(march2025Statements(), 2);
}

void tst_OrvexConciliacao::damagedFileNothingWritten() {
    QTemporaryDir dir;
    QFile ofx(sample(QStringLiteral("ofx/extrato_bb_001.ofx")));
    QVERIFY(ofx.open(QIODevice::ReadOnly));
    const QByteArray whole = ofx.readAll();
    QFile cut(dir.filePath(QStringLiteral("cortado.ofx")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.indexOf("<TRNAMT>800.00") + 12));
    cut.close();
    for (const QString& file :
         {sample(QStringLiteral("febraban/brasil_001_estrutura_invalida.ret")),
          dir.filePath(QStringLiteral("cortado.ofx")),
          dir.filePath(QStringLiteral("nao_existe.ret"))}) {
        const Run run =
            runOn(QStringLiteral("import"), {QStringLiteral("--conta"), QStringLiteral("12345"),
                                             QStringLiteral("--json"), file});
        QVERIFY2(run.exitCode == 2, qPrintable(file + run.out + run.err));
        const QJsonObject result =
            run.json().value(QStringLiteral("arquivos")).toArray().first().toObject();
        QCOMPARE(result.value(QStringLiteral("gravado")).toBool(), false);
        QVERIFY(!result.value(QStringLiteral("erro")).toString().isEmpty());
        QCOMPARE(march2025Statements(), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario")), 0);
    }
}

void tst_OrvexConciliacao::accountResolvedAsTheWindowsDo_data() {
    QTest::addColumn<QString>("empresa");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("number and digit") << "1"
                                      << "98765-4" << 0 << "Bradesco Pagamentos";
    QTest::newRow("ambiguous") << "1"
                               << "98765" << 2 << "98765-4 Bradesco Pagamentos";
    QTest::newRow("unknown") << "1"
                             << "99999" << 2 << "Conta não encontrada! Por favor, verifique!";
    QTest::newRow("other company's") << "2"
                                     << "12345" << 2 << "Conta não encontrada!";
    QTest::newRow("inactive") << "1"
                              << "55555" << 2 << "inativa";
    QTest::newRow("unknown company") << "9"
                                     << "12345" << 2 << "A empresa 9 não existe";
}

void tst_OrvexConciliacao::accountResolvedAsTheWindowsDo() {
    QFETCH(QString, empresa);
    QFETCH(QString, conta);
    QFETCH(int, exitCode);
    QFETCH(QString, text);
    const Run run = this->run({QStringLiteral("import"), QStringLiteral("--db"), connection(),
                               QStringLiteral("--empresa"), empresa, QStringLiteral("--conta"),
                               conta, sample(QStringLiteral("txt/bradesco_237.txt"))});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((run.out + run.err).contains(text), qPrintable(run.out + run.err));
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                  " where data_movimento < '2025-04-01'")),
             exitCode == 0 ? 2 : 0);
}

void tst_OrvexConciliacao::passwordRefused() {
    for (const QString& db : {QStringLiteral("postgresql://orvex:segredo@localhost/orvex"),
                              QStringLiteral("host=localhost dbname=orvex password=segredo")}) {
        const Run run = this->run({QStringLiteral("conciliar"), QStringLiteral("--db"), db,
                                   QStringLiteral("--empresa"), QStringLiteral("1"),
                                   QStringLiteral("--conta"), QStringLiteral("12345"),
                                   QStringLiteral("--data"), QStringLiteral("10/03/2025")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("PGPASSWORD")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("segredo")));
    }
}

void tst_OrvexConciliacao::reconciliationPreCheck() {
    const QDate today = m_host->today();
    QSqlDatabase db = m_host->database();
    hostdb::Rows statement(
        db, QStringLiteral("insert into orvex_fin.extrato_bancario"
                           " (id_extrato_bancario, sequencial_conta_corrente,"
                           " data_movimento, situacao, origem) values"
                           " (nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO'), 1, ?, 'A', 'M')"));
    statement.add({statement.day(today)});
    const auto conciliar = [this](const QDate& day) {
        return runOn(QStringLiteral("conciliar"),
                     {QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--data"),
                      day.toString(QStringLiteral("dd/MM/yyyy"))});
    };

    // Yesterday's open statement holds today's back.
    Run run = conciliar(today);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains(QStringLiteral(
                 "Não será possível conciliar este extrato, pois existem extratos lançados "
                 "anteriormente que ainda não foram conciliados !")),
             qPrintable(run.out));
    QVERIFY(run.out.contains(QStringLiteral("Situação: Aberto")));

    run = conciliar(today.addDays(-1));
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY(run.out.contains(QStringLiteral("Situação: Conciliado")));
    QVERIFY(run.out.contains(QStringLiteral("Divergências: 0")));

    run = conciliar(today.addDays(-1));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QStringLiteral("já estava conciliado")));

    run = conciliar(today);
    QVERIFY2(run.out.contains(QStringLiteral("Divergências: ")), qPrintable(run.out + run.err));

    run = conciliar(today.addDays(-2));
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains(
        QStringLiteral("O Extrato Bancário ainda não foi lançado para esta conta nesta data!")));
}

void tst_OrvexConciliacao::languageOfMessages() {
    const QStringList arguments{QStringLiteral("check"),
                                sample(QStringLiteral("txt/bradesco_237_estrutura_invalida.txt"))};
    const struct {
        const char* lang;
        QStringList options;
        const char* text;
    } cases[] = {
        {"C.UTF-8", {}, "erro: Estrutura do arquivo inválida! Linha 3, coluna 201."},
        {"es_ES.UTF-8", {}, "error: ¡Estructura del archivo inválida! Línea 3, columna 201."},
        {"es_ES.UTF-8",
         {QStringLiteral("--language"), QStringLiteral("en")},
         "error: Invalid file structure! Line 3, column 201."},
        {"en_US.UTF-8", {QStringLiteral("--language=pt")}, "erro: Estrutura do arquivo inválida!"},
    };
    for (const auto& c : cases) {
        const Run run = this->run(arguments + c.options, QString::fromLatin1(c.lang));
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.out.contains(QString::fromUtf8(c.text)), qPrintable(run.out));
    }
    // Usage errors too, on standard error.
    const Run usage =
        this->run({QStringLiteral("conciliar"), QStringLiteral("--language"), QStringLiteral("en"),
                   QStringLiteral("--db"), QStringLiteral("sqlite:/nada")});
    QCOMPARE(usage.exitCode, 2);
    QVERIFY2(usage.err.contains(QStringLiteral("Option --empresa is missing.")),
             qPrintable(usage.err));
}

void tst_OrvexConciliacao::progressOfLargeFiles() {
    // Ten thousand entries: the steps show on standard error, the report
    // stays on standard output. No trailer: the sample's would not add up.
    QFile sampleFile(sample(QStringLiteral("febraban/brasil_001.ret")));
    QVERIFY(sampleFile.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = sampleFile.readAll().split('\n');
    QByteArray detail;
    QByteArray text;
    for (const QByteArray& line : lines) {
        if (line.size() > 8 && line.at(7) == '3' && detail.isEmpty()) {
            detail = line;
            for (int i = 0; i < 10000; ++i)
                text += line + '\n';
        } else if (line.size() > 8 && line.at(7) != '3' && line.at(7) != '5') {
            text += line + '\n';
        }
    }
    QTemporaryDir dir;
    QFile large(dir.filePath(QStringLiteral("grande.ret")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(text);
    large.close();
    const Run run =
        this->run({QStringLiteral("check"), QStringLiteral("--json"), large.fileName()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("linhas...")), qPrintable(run.err));
    QCOMPARE(run.json()
                 .value(QStringLiteral("arquivos"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("lancamentos"))
                 .toInt(),
             10000);
}

// Two clerks import one file at once, round after round: each round ends
// with the file's entries once, one import written and the other refused.
void tst_OrvexConciliacao::twoImportsOfOneFileAtOnce() {
    const QStringList import{QStringLiteral("import"), QStringLiteral("--conta"),
                             QStringLiteral("98765-4"),
                             sample(QStringLiteral("febraban/bradesco_237.ret"))};
    const QString march = QStringLiteral(" from orvex_fin.extrato_bancario"
                                         " where sequencial_conta_corrente = 2"
                                         "   and data_movimento < '2025-04-01'");
    for (int round = 0; round < 10; ++round) {
        const QList<Run> runs = together({import, import});
        const QString wrote = QStringLiteral("gravado: 2 extrato(s), 5 lançamento(s).");
        const bool firstWrote = runs[0].out.contains(wrote);
        const Run& winner = runs[firstWrote ? 0 : 1];
        const Run& loser = runs[firstWrote ? 1 : 0];
        QVERIFY2(winner.exitCode == 0, qPrintable(winner.out + winner.err));
        // The other finds every line written, at its reading or its write.
        QVERIFY2(loser.exitCode == 0 && loser.out.contains(QStringLiteral("Arquivo já importado")),
                 qPrintable(loser.out + loser.err));
        QCOMPARE(count(QStringLiteral("select count(*)") + march), 2);
        QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item i"
                                      " where i.id_extrato_bancario in (select"
                                      " id_extrato_bancario") +
                       march + QStringLiteral(")")),
                 5);
        QCOMPARE(count(QStringLiteral("select cast(sum(i.valor) * 100 as integer)"
                                      "  from orvex_fin.extrato_bancario_item i"
                                      " where i.id_extrato_bancario in (select"
                                      " id_extrato_bancario") +
                       march + QStringLiteral(")")),
                 484330);
        QCOMPARE(stagedRows(), 0);
        QSqlQuery(m_host->database()).exec(QStringLiteral("delete") + march);
        QCOMPARE(count(QStringLiteral("select count(*)") + march), 0);
    }
}

// The demo pair: B sends A's last day again with a late line, then the
// next day. B writes only what is new and says what it knew; B again
// writes nothing; check takes A as the file before B.
void tst_OrvexConciliacao::overlappingFilesDayAfterDay() {
    const QStringList account{QStringLiteral("--conta"), QStringLiteral("98765-4")};
    const QString a = sample(QStringLiteral("febraban/bradesco_237_corte_a.ret"));
    const QString b = sample(QStringLiteral("febraban/bradesco_237_corte_b.ret"));
    Run run = runOn(QStringLiteral("import"), account + QStringList{a});
    QVERIFY2(run.exitCode == 0 && run.out.contains(QStringLiteral("gravado: 2 extrato(s), 3 "
                                                                  "lançamento(s).")),
             qPrintable(run.out + run.err));
    run = runOn(QStringLiteral("import"), account + QStringList{b});
    QVERIFY2(run.exitCode == 0 &&
                 run.out.contains(QStringLiteral("gravado: 1 extrato(s), 3 lançamento(s).")) &&
                 run.out.contains(QStringLiteral("24/03/2025 já importado: 2 lançamentos")),
             qPrintable(run.out + run.err));
    QCOMPARE(pairDays(), QStringLiteral("6|218000"));
    run = runOn(QStringLiteral("import"), account + QStringList{b, QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject again = run.json()[QStringLiteral("arquivos")].toArray().at(0).toObject();
    QCOMPARE(again[QStringLiteral("gravado")].toBool(), false);
    QCOMPARE(again[QStringLiteral("mensagem")].toString(), QStringLiteral("Arquivo já importado"));
    QCOMPARE(again[QStringLiteral("jaImportados")].toArray().size(), 2);
    QCOMPARE(pairDays(), QStringLiteral("6|218000"));

    run = this->run({QStringLiteral("check"), QStringLiteral("--json"), a, b});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray files = run.json()[QStringLiteral("arquivos")].toArray();
    QCOMPARE(files.at(1).toObject()[QStringLiteral("continua")], QJsonValue(true));
}

// A new line of a reconciled day waits for a clerk who may reopen the day:
// the command writes the rest, lists it and asks for attention.
void tst_OrvexConciliacao::lateLineOfAReconciledDayLeftOut() {
    const QStringList account{QStringLiteral("--conta"), QStringLiteral("98765-4")};
    Run run =
        runOn(QStringLiteral("import"),
              account + QStringList{sample(QStringLiteral("febraban/bradesco_237_corte_a.ret"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QSqlQuery(m_host->database())
        .exec(QStringLiteral("update orvex_fin.extrato_bancario set situacao = 'C'"
                             " where sequencial_conta_corrente = 2"
                             "   and data_movimento = '2025-03-24'"));
    run = runOn(QStringLiteral("import"),
                account + QStringList{sample(QStringLiteral("febraban/bradesco_237_corte_b.ret"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains(QStringLiteral("gravado: 1 extrato(s), 2 lançamento(s).")) &&
                 run.out.contains(QStringLiteral("24/03/2025: PAGAMENTO APLIC AUT 150,00 D")),
             qPrintable(run.out));
    QCOMPARE(pairDays(), QStringLiteral("5|203000"));
    QCOMPARE(stagedRows(), 0);
}

// Two overlapping files of one account imported at once, in both orders
// of arrival: every line ends written once.
void tst_OrvexConciliacao::twoOverlappingFilesAtOnce() {
    const QStringList importA{QStringLiteral("import"), QStringLiteral("--conta"),
                              QStringLiteral("98765-4"),
                              sample(QStringLiteral("febraban/bradesco_237_corte_a.ret"))};
    QStringList importB = importA;
    importB.last() = sample(QStringLiteral("febraban/bradesco_237_corte_b.ret"));
    for (int round = 0; round < 6; ++round) {
        const QList<Run> runs = together(round % 2 ? QList<QStringList>{importA, importB}
                                                   : QList<QStringList>{importB, importA});
        for (const Run& run : runs)
            QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        QCOMPARE(pairDays(), QStringLiteral("6|218000"));
        QCOMPARE(stagedRows(), 0);
        QSqlQuery(m_host->database())
            .exec(QStringLiteral("delete from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = 2"
                                 "   and data_movimento between '2025-03-21' and '2025-03-25'"));
        QCOMPARE(pairDays(), QStringLiteral("0|0"));
    }
}

// Written, refused for its inconsistencies, or killed in the middle: no
// import leaves a staged line or an error row behind.
void tst_OrvexConciliacao::noStagedLineOutlivesAnImport() {
    Run run = runOn(QStringLiteral("import"), {QStringLiteral("--conta"), QStringLiteral("12345-6"),
                                               sample(QStringLiteral("febraban/brasil_001.ret"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QCOMPARE(stagedRows(), 0);
    // The same file again: nothing to write.
    run = runOn(QStringLiteral("import"), {QStringLiteral("--conta"), QStringLiteral("12345-6"),
                                           sample(QStringLiteral("febraban/brasil_001.ret"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QCOMPARE(stagedRows(), 0);

    // Killed once it writes a large file of another account (all or
    // nothing of the write itself is the crash test's); without the
    // sample's trailer, which would not add up.
    QFile sampleFile(sample(QStringLiteral("febraban/bradesco_237.ret")));
    QVERIFY(sampleFile.open(QIODevice::ReadOnly));
    QByteArray text;
    for (const QByteArray& line : sampleFile.readAll().split('\n')) {
        if (line.isEmpty() || (line.size() > 8 && line.at(7) == '5'))
            continue;
        const int copies = line.size() > 8 && line.at(7) == '3' ? 4000 : 1;
        for (int i = 0; i < copies; ++i)
            text += line + '\n';
    }
    QTemporaryDir dir;
    QFile large(dir.filePath(QStringLiteral("grande.ret")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(text);
    large.close();
    QProcess process;
    process.start(QStringLiteral(ORVEX_CLI),
                  {QStringLiteral("import"), QStringLiteral("--db"), connection(),
                   QStringLiteral("--empresa"), QStringLiteral("1"), QStringLiteral("--conta"),
                   QStringLiteral("98765-4"), large.fileName()});
    QByteArray progress;
    while (!progress.contains("gravando") && process.waitForReadyRead(60000))
        progress += process.readAllStandardError();
    process.kill();
    process.waitForFinished();
    QVERIFY2(progress.contains("gravando"),
             (progress + process.readAllStandardOutput()).constData());
    QCOMPARE(stagedRows(), 0);
}

// Two reconciliations of one day at once, round after round: one runs,
// the other finds the day reconciled and says so in the system's words.
void tst_OrvexConciliacao::twoReconciliationsAtOnce() {
    const QDate yesterday = m_host->today().addDays(-1);
    const QStringList conciliar{QStringLiteral("conciliar"),
                                QStringLiteral("--conta"),
                                QStringLiteral("12345"),
                                QStringLiteral("--data"),
                                yesterday.toString(QStringLiteral("dd/MM/yyyy")),
                                QStringLiteral("--json")};
    const int statement = count(QStringLiteral("select id_extrato_bancario from"
                                               " orvex_fin.extrato_bancario"
                                               " where sequencial_conta_corrente = 1"
                                               "   and situacao = 'A'"));
    QVERIFY(statement > 0);
    for (int round = 0; round < 10; ++round) {
        const QList<Run> runs = together({conciliar, conciliar});
        QStringList stops;
        for (const Run& run : runs) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
            QCOMPARE(run.json().value(QStringLiteral("situacao")).toString(), QStringLiteral("C"));
            stops << run.json().value(QStringLiteral("parada")).toString();
        }
        stops.sort();
        QCOMPARE(stops, (QStringList{QStringLiteral("ja_conciliado"), QStringLiteral("nenhuma")}));
        QSqlQuery undo(m_host->database());
        QVERIFY2(undo.exec(QStringLiteral("select desfazer_conciliacao(%1)").arg(statement)),
                 qPrintable(undo.lastError().text()));
    }
}

// A bank's rules listed, one added for the sample's unmatched text, tried
// on the file, and the import no longer finds that text without a rule.
void tst_OrvexConciliacao::historyRules() {
    const QString file = sample(QStringLiteral("febraban/brasil_001_inconsistencias.ret"));
    const QString unmatched = QStringLiteral("HISTORICO SEM REGRA");
    const QStringList bank{QStringLiteral("regras"), QStringLiteral("--db"), connection(),
                           QStringLiteral("--banco"), QStringLiteral("1")};
    const auto textsOf = [](const QJsonArray& rows, const QString& key) {
        QStringList texts;
        for (const QJsonValue& row : rows)
            texts << row.toObject().value(key).toString();
        return texts;
    };

    Run listed = run(bank + QStringList{QStringLiteral("--json")});
    QCOMPARE(listed.exitCode, 0);
    const QJsonArray rules = listed.json().value(QStringLiteral("regras")).toArray();
    QCOMPARE(textsOf(rules, QStringLiteral("texto")),
             (QStringList{QStringLiteral("CHEQUE COMPENSADO"), QStringLiteral("DEPOSITO"),
                          QStringLiteral("DOC RECEBIDO"), QStringLiteral("PAGTO"),
                          QStringLiteral("TAR PACOTE SERVICOS"), QStringLiteral("TED RECEBIDA")}));
    const QJsonObject deposito = rules.at(1).toObject();
    QCOMPARE(deposito.value(QStringLiteral("forma")).toString(), QStringLiteral("prefixo"));
    QCOMPARE(deposito.value(QStringLiteral("historicoCredito")).toInt(), 102);
    QCOMPARE(deposito.value(QStringLiteral("descricaoCredito")).toString(),
             QStringLiteral("Depósito"));
    QVERIFY(deposito.value(QStringLiteral("historicoDebito")).isNull());
    QCOMPARE(rules.at(2).toObject().value(QStringLiteral("ativa")).toBool(), false);

    const auto tried = [&]() {
        const Run r =
            run(bank + QStringList{QStringLiteral("--testa"), file, QStringLiteral("--json")});
        QJsonObject byText;
        const QJsonArray texts = r.json()
                                     .value(QStringLiteral("arquivos"))
                                     .toArray()
                                     .first()
                                     .toObject()
                                     .value(QStringLiteral("historicos"))
                                     .toArray();
        for (const QJsonValue& row : texts)
            byText.insert(row.toObject().value(QStringLiteral("historico")).toString(), row);
        return std::make_pair(r.exitCode, byText);
    };
    auto [before, textsBefore] = tried();
    QCOMPARE(before, 1);
    QVERIFY(textsBefore.contains(unmatched));
    QVERIFY(!textsBefore.value(unmatched).toObject().contains(QStringLiteral("regra")));
    const Run text = run(bank + QStringList{QStringLiteral("--testa"), file});
    QVERIFY2(text.out.contains(QStringLiteral("HISTORICO SEM REGRA [D]: sem regra")),
             qPrintable(text.out));

    const QStringList add =
        bank + QStringList{QStringLiteral("--adiciona"), QStringLiteral("historico sem regra"),
                           QStringLiteral("--exato"), QStringLiteral("--historico-debito"),
                           QStringLiteral("101")};
    const Run added = run(add);
    QVERIFY2(added.exitCode == 0, qPrintable(added.err));
    const Run again = run(add);
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains(QStringLiteral("Já existe uma regra ativa (exato) para o histórico "
                                               "\"HISTORICO SEM REGRA\" do banco 1.")),
             qPrintable(again.err));
    // The form reads in the clerk's language; the JSON keeps the stored word.
    const Run english = run(add + QStringList{QStringLiteral("--language"), QStringLiteral("en")});
    QVERIFY2(english.err.contains(QStringLiteral("An active rule (exact) already exists")),
             qPrintable(english.err));
    const Run listedInEnglish =
        run(bank + QStringList{QStringLiteral("--language"), QStringLiteral("en")});
    QVERIFY2(listedInEnglish.out.contains(QStringLiteral("DEPOSITO (prefix)")),
             qPrintable(listedInEnglish.out));
    const Run jsonInEnglish =
        run(bank + QStringList{QStringLiteral("--language"), QStringLiteral("en"),
                               QStringLiteral("--json")});
    QCOMPARE(jsonInEnglish.json()
                 .value(QStringLiteral("regras"))
                 .toArray()
                 .at(1)
                 .toObject()
                 .value(QStringLiteral("forma"))
                 .toString(),
             QStringLiteral("prefixo"));
    const Run wrong =
        run(bank + QStringList{QStringLiteral("--adiciona"), QStringLiteral("X"),
                               QStringLiteral("--historico-debito"), QStringLiteral("101")});
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(wrong.err.contains(QStringLiteral("--exato ou --prefixo")));

    auto [after, textsAfter] = tried();
    const QJsonObject taken = textsAfter.value(unmatched).toObject();
    QCOMPARE(taken.value(QStringLiteral("regra")).toString(), unmatched);
    QCOMPARE(taken.value(QStringLiteral("historicoBancario")).toInt(), 101);
    QCOMPARE(after, 1); // the sample's other faults remain

    const Run imported =
        runOn(QStringLiteral("import"),
              {QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--json"), file});
    const QJsonArray rows = imported.json()
                                .value(QStringLiteral("arquivos"))
                                .toArray()
                                .first()
                                .toObject()
                                .value(QStringLiteral("inconsistencias"))
                                .toArray();
    QVERIFY(!rows.isEmpty());
    for (const QJsonValue& row : rows)
        QVERIFY2(!row.toObject().value(QStringLiteral("solucao")).toString().contains(unmatched),
                 qPrintable(row.toObject().value(QStringLiteral("solucao")).toString()));
}

void tst_OrvexConciliacao::groupsProposedThenAcceptedUnattended() {
    // A day of account 12345 before reconciliation started, so no earlier
    // statement waits: a card settlement (one bank credit = three receipts)
    // and a payment batch (one book debit = two bank lines).
    const QDate dia = m_host->today().addDays(-100);
    QSqlDatabase db = m_host->database();
    const auto exec = [&db](const QString& sql, const QVariantList& values) {
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec() ? QString() : query.lastError().text();
    };
    const QString movimento = QStringLiteral(
        "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
        " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico, documento, data,"
        " valor) values (?, 1, ?, ?, null, ?, ?)");
    QCOMPARE(exec(movimento, {9001, QStringLiteral("CRE"), 102, dia, 40.0}), QString());
    QCOMPARE(exec(movimento, {9002, QStringLiteral("CRE"), 102, dia, 60.0}), QString());
    QCOMPARE(exec(movimento, {9003, QStringLiteral("CRE"), 102, dia, 50.0}), QString());
    QCOMPARE(exec(movimento, {9004, QStringLiteral("DEB"), 104, dia, 200.0}), QString());
    QCOMPARE(exec(QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                                 " sequencial_conta_corrente, data_movimento, origem)"
                                 " values (9001, 1, ?, 'M')"),
                  {dia}),
             QString());
    const QString item =
        QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                       " id_extrato_bancario, codigo_historico_bancario, documento, valor)"
                       " values (?, 9001, ?, null, ?)");
    QCOMPARE(exec(item, {9001, 105, 150.0}), QString());
    QCOMPARE(exec(item, {9002, 101, 123.45}), QString());
    QCOMPARE(exec(item, {9003, 101, 76.55}), QString());

    const QStringList arguments{QStringLiteral("--conta"), QStringLiteral("12345"),
                                QStringLiteral("--data"), dia.toString(Qt::ISODate),
                                QStringLiteral("--json")};
    const Run proposed = runOn(QStringLiteral("conciliar"), arguments);
    QVERIFY2(proposed.exitCode == 1, qPrintable(proposed.out + proposed.err));
    QJsonObject json = proposed.json();
    QCOMPARE(json.value(QStringLiteral("situacao")).toString(), QStringLiteral("D"));
    const QJsonArray agrupamentos = json.value(QStringLiteral("agrupamentos")).toArray();
    QCOMPARE(agrupamentos.size(), 2);
    const QJsonObject cartao = agrupamentos.at(0).toObject();
    QCOMPARE(cartao.value(QStringLiteral("extrato")).toArray(), (QJsonArray{9001}));
    QCOMPARE(cartao.value(QStringLiteral("movimentos")).toArray(), (QJsonArray{9001, 9002, 9003}));
    QCOMPARE(cartao.value(QStringLiteral("valor")).toDouble(), 150.0);
    QCOMPARE(cartao.value(QStringLiteral("alternativas")).toArray().size(), 1);
    const QJsonObject lote = agrupamentos.at(1).toObject();
    QCOMPARE(lote.value(QStringLiteral("movimentos")).toArray(), (QJsonArray{9004}));
    QCOMPARE(lote.value(QStringLiteral("extrato")).toArray(), (QJsonArray{9002, 9003}));
    QCOMPARE(lote.value(QStringLiteral("valor")).toDouble(), 200.0);
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.agrupamento_conciliacao")), 0);

    const Run accepted = runOn(QStringLiteral("conciliar"),
                               arguments + QStringList{QStringLiteral("--aceita-agrupamentos")});
    QVERIFY2(accepted.exitCode == 0, qPrintable(accepted.out + accepted.err));
    json = accepted.json();
    QCOMPARE(json.value(QStringLiteral("situacao")).toString(), QStringLiteral("C"));
    QCOMPARE(json.value(QStringLiteral("agrupamentosAceitos")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("agrupamentos")).toArray().size(), 0);
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                  " where sequencial_movimento_bancario between 9001 and 9004"
                                  " and situacao = 'C'")),
             4);
}

// Two nights accepting the demo's card settlement (account 24680-2, the day
// before yesterday) at once: the group is stored once, both end with the
// day reconciled.
void tst_OrvexConciliacao::twoUnattendedAcceptsAtOnce() {
    const QDate dia = m_host->today().addDays(-2);
    const QStringList conciliar{QStringLiteral("conciliar"),
                                QStringLiteral("--conta"),
                                QStringLiteral("24680"),
                                QStringLiteral("--data"),
                                dia.toString(QStringLiteral("dd/MM/yyyy")),
                                QStringLiteral("--aceita-agrupamentos"),
                                QStringLiteral("--json")};
    const int statement = count(QStringLiteral("select id_extrato_bancario from"
                                               " orvex_fin.extrato_bancario"
                                               " where sequencial_conta_corrente = 7"
                                               " and situacao = 'A'"
                                               " order by data_movimento"));
    QVERIFY(statement > 0);
    for (int round = 0; round < 10; ++round) {
        for (const Run& run : together({conciliar, conciliar})) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
            QCOMPARE(run.json().value(QStringLiteral("situacao")).toString(), QStringLiteral("C"));
        }
        QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.agrupamento_conciliacao")),
                 4);
        QCOMPARE(count(QStringLiteral("select count(distinct id_agrupamento)"
                                      " from orvex_fin.agrupamento_conciliacao")),
                 1);
        QSqlQuery undo(m_host->database());
        QVERIFY2(undo.exec(QStringLiteral("select desfazer_conciliacao(%1)").arg(statement)),
                 qPrintable(undo.lastError().text()));
    }
}

// The demo's card account 13579-1 four days ago: Cielo's and Rede's
// settlements proposed with their fees, then accepted unattended with one
// fee movement each, and the day reconciled.
void tst_OrvexConciliacao::netSettlementsAcceptedUnattended() {
    const QStringList arguments{
        QStringLiteral("--conta"), QStringLiteral("13579"), QStringLiteral("--data"),
        m_host->today().addDays(-4).toString(Qt::ISODate), QStringLiteral("--json")};
    const Run proposed = runOn(QStringLiteral("conciliar"), arguments);
    QVERIFY2(proposed.exitCode == 1, qPrintable(proposed.out + proposed.err));
    const QJsonArray agrupamentos = proposed.json().value(QStringLiteral("agrupamentos")).toArray();
    QCOMPARE(agrupamentos.size(), 2);
    const QStringList expected[] = {{"Cielo", "850.00", "21.25", "828.75"},
                                    {"Rede", "1000.00", "18.00", "982.00"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject proposta = agrupamentos.at(i).toObject();
        QStringList seen;
        for (const char* key : {"adquirente", "bruto", "taxa", "liquido"})
            seen << proposta.value(QLatin1String(key)).toString();
        QCOMPARE(seen, expected[i]);
        QCOMPARE(proposta.value(QStringLiteral("unico")).toBool(), true);
    }

    const Run accepted = runOn(QStringLiteral("conciliar"),
                               arguments + QStringList{QStringLiteral("--aceita-agrupamentos")});
    QVERIFY2(accepted.exitCode == 0, qPrintable(accepted.out + accepted.err));
    QCOMPARE(accepted.json().value(QStringLiteral("situacao")).toString(), QStringLiteral("C"));
    QCOMPARE(accepted.json().value(QStringLiteral("agrupamentosAceitos")).toInt(), 2);
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                  " where sequencial_conta_corrente = 11 and codigo_historico = 110"
                                  " and situacao = 'C'")),
             2);
}

// Without the right to insert movements the night leaves the fees to a
// clerk and says why.
void tst_OrvexConciliacao::aNightWithoutTheRightSaysWhy() {
    // The command's user: the server's session user, or on SQLite the login.
    const QString login = qEnvironmentVariable("USER");
    QSqlQuery right(m_host->database());
    right.prepare(
        QStringLiteral("insert into orvex.direito_movimento_usuario"
                       " (usuario, no_insert_movimento) select %1, 1 from dual")
            .arg(m_host->isPostgres() ? QStringLiteral("usuario()") : QStringLiteral("?")));
    if (!m_host->isPostgres())
        right.addBindValue(login.isEmpty() ? QStringLiteral("ORVEX") : login);
    QVERIFY2(right.exec(), qPrintable(right.lastError().text()));
    const Run night =
        runOn(QStringLiteral("conciliar"),
              {QStringLiteral("--conta"), QStringLiteral("13579"), QStringLiteral("--data"),
               m_host->today().addDays(-4).toString(Qt::ISODate),
               QStringLiteral("--aceita-agrupamentos"), QStringLiteral("--json")});
    QVERIFY2(night.exitCode == 1, qPrintable(night.out + night.err));
    const QJsonObject json = night.json();
    QCOMPARE(json.value(QStringLiteral("situacao")).toString(), QStringLiteral("D"));
    QCOMPARE(json.value(QStringLiteral("agrupamentosAceitos")).toInt(), 0);
    QVERIFY2(json.value(QStringLiteral("aviso"))
                 .toString()
                 .contains(QStringLiteral("permissão para incluir movimentos")),
             qPrintable(night.out));
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                  " where codigo_historico = 110")),
             0);
}

void tst_OrvexConciliacao::feeRulesOfAnAccount() {
    const QStringList conta{QStringLiteral("--conta"), QStringLiteral("13579")};
    const Run listed = runOn(QStringLiteral("taxas"), conta + QStringList{"--json"});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.out + listed.err));
    QCOMPARE(listed.json().value(QStringLiteral("taxas")).toArray().size(), 2);

    const QStringList nova =
        conta + QStringList{"--adiciona", "Venda cartão Stone", "--prefixo", "--adquirente",
                            "Stone",      "--percentual",       "2,5",       "--valor-maximo",
                            "40",         "--historico",        "110"};
    const Run added = runOn(QStringLiteral("taxas"), nova + QStringList{"--json"});
    QVERIFY2(added.exitCode == 0, qPrintable(added.out + added.err));
    const int id = added.json().value(QStringLiteral("incluida")).toInt();
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.taxa_cartao"
                                  " where adquirente = 'Stone' and percentual_maximo = 2.5"
                                  " and valor_maximo = 40 and forma_busca = 1")),
             1);
    // The same text twice, a percentage out of range, another account's
    // rule: refused, nothing changed.
    const QList<QStringList> refused{
        nova,
        conta + QStringList{"--adiciona", "Outro", "--exato", "--adquirente", "X", "--percentual",
                            "100", "--historico", "110"},
        QStringList{"--conta", "24680", "--exclui", QString::number(id)},
        conta + QStringList{"--adiciona", "Outro", "--exato", "--percentual", "2", "--historico",
                            "110"},
    };
    for (const QStringList& arguments : refused) {
        const Run run = runOn(QStringLiteral("taxas"), arguments);
        QVERIFY2(run.exitCode == 2, qPrintable(arguments.join(QLatin1Char(' ')) + run.out));
        QVERIFY2(!run.err.isEmpty(), qPrintable(arguments.join(QLatin1Char(' '))));
    }
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.taxa_cartao")), 3);
    const Run removed =
        runOn(QStringLiteral("taxas"), conta + QStringList{"--exclui", QString::number(id)});
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.out + removed.err));
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.taxa_cartao")), 2);
}

namespace {

// A FEBRABAN file (general profile) of account 12345-6: one bank fee of
// 10,00 on that day, opening with `openingCents`.
QString dayFile(const QTemporaryDir& dir, const QDate& day, qint64 openingCents) {
    statementbuilder::Entry fee;
    fee.bank = 1;
    fee.agency = 1234;
    fee.agencyDigit = QStringLiteral("5");
    fee.account = 12345;
    fee.accountDigit = QStringLiteral("6");
    fee.date = day;
    fee.cents = 1000;
    fee.history = QStringLiteral("TAR PACOTE SERVICOS");
    fee.document = QStringLiteral("777") + day.toString(QStringLiteral("dd"));
    const QString path =
        dir.filePath(day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".ret"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(statementbuilder::fileBytes(
        {statementbuilder::febrabanHeader(openingCents, 1),
         statementbuilder::febrabanDetail(fee, importcore::FebrabanProfile::General),
         statementbuilder::withClosing(statementbuilder::febrabanTrailer(1000, 0, 1),
                                       openingCents - 1000)}));
    return path;
}

} // namespace

// The bank cuts A during the 20th; B opens there with A's closing, with a
// late fee of the 20th, then the 21st: check takes A as the file before B,
// and the import finds no gap.
void tst_OrvexConciliacao::fileCutDuringADayContinues() {
    QTemporaryDir dir;
    const auto write = [&](const char* name, qint64 opening, const QList<QDate>& days) {
        QStringList lines{statementbuilder::febrabanHeader(opening, 1)};
        for (int i = 0; i < days.size(); ++i) {
            statementbuilder::Entry fee;
            fee.bank = 1;
            fee.agency = 1234;
            fee.agencyDigit = QStringLiteral("5");
            fee.account = 12345;
            fee.accountDigit = QStringLiteral("6");
            fee.date = days.at(i);
            fee.cents = 1000;
            fee.history = QStringLiteral("TAR PACOTE SERVICOS");
            fee.document = QString::fromLatin1(name) + QString::number(i);
            lines << statementbuilder::febrabanDetail(fee, importcore::FebrabanProfile::General);
        }
        const qint64 debits = 1000 * days.size();
        lines << statementbuilder::withClosing(statementbuilder::febrabanTrailer(debits, 0, 1),
                                               opening - debits);
        QFile file(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".ret")));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(statementbuilder::fileBytes(lines));
        return file.fileName();
    };
    const QDate d17(2013, 5, 17), d20(2013, 5, 20), d21(2013, 5, 21);
    const QString a = write("a", 100000, {d17, d20});
    const QString b = write("b", 98000, {d20, d21});
    Run run = this->run({QStringLiteral("check"), QStringLiteral("--json"), a, b});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.json()[QStringLiteral("arquivos")].toArray().at(1).toObject()[QStringLiteral(
                 "continua")],
             QJsonValue(true));
    const QStringList account{QStringLiteral("--conta"), QStringLiteral("12345-6")};
    run = runOn(QStringLiteral("import"), account + QStringList{a});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    run = runOn(QStringLiteral("import"), account + QStringList{b});
    QVERIFY2(run.exitCode == 0 &&
                 run.out.contains(QStringLiteral("gravado: 1 extrato(s), 2 lançamento(s).")),
             qPrintable(run.out + run.err));
    QCOMPARE(count(QStringLiteral("select cast(saldo_final_banco * 100 as integer)"
                                  "  from orvex_fin.extrato_bancario"
                                  " where sequencial_conta_corrente = 1"
                                  "   and data_movimento = '2013-05-20'")),
             97000);
}

// check: each file's declared closing and whether it adds up, statement by
// statement; a file that does not is a clerk's matter.
void tst_OrvexConciliacao::declaredBalancesChecked() {
    const Run run =
        this->run({QStringLiteral("check"), QStringLiteral("--json"),
                   sample(QStringLiteral("febraban/brasil_001.ret")),
                   sample(QStringLiteral("febraban/bradesco_237_saldo_nao_confere.ret")),
                   sample(QStringLiteral("txt/bradesco_237.txt")),
                   sample(QStringLiteral("ofx/extrato_bb_001.ofx"))});
    QCOMPARE(run.exitCode, 1);
    const QJsonArray files = run.json().value(QStringLiteral("arquivos")).toArray();
    QCOMPARE(files.size(), 4);
    const struct {
        QJsonValue saldoFinal;
        QJsonValue saldoConfere;
    } expected[] = {
        {11203.74, true},
        {12156.70, false},
        {QJsonValue(), QJsonValue()}, // TXT declares its opening only
        {1312.10, QJsonValue()},      // OFX its ledger balance only
    };
    for (int i = 0; i < 4; ++i) {
        const QJsonObject file = files.at(i).toObject();
        QCOMPARE(file.value(QStringLiteral("saldoFinal")), expected[i].saldoFinal);
        QCOMPARE(file.value(QStringLiteral("saldoConfere")), expected[i].saldoConfere);
        QCOMPARE(file.value(QStringLiteral("extratosLidos")).toArray().size(), 1);
    }
    QCOMPARE(files.at(0).toObject().value(QStringLiteral("extratosLidos")).toArray().first(),
             QJsonValue(QJsonObject{{QStringLiteral("conta"), QStringLiteral("12345-6")},
                                    {QStringLiteral("de"), QStringLiteral("2025-03-10")},
                                    {QStringLiteral("ate"), QStringLiteral("2025-03-11")},
                                    {QStringLiteral("lancamentos"), 5},
                                    {QStringLiteral("saldoInicial"), 10000.0},
                                    {QStringLiteral("saldoFinal"), 11203.74},
                                    {QStringLiteral("saldoConfere"), true},
                                    {QStringLiteral("totalDebito"), 596.25},
                                    {QStringLiteral("totalCredito"), 1799.99}}));

    const Run text =
        this->run({QStringLiteral("check"),
                   sample(QStringLiteral("febraban/bradesco_237_saldo_nao_confere.ret"))});
    QCOMPARE(text.exitCode, 1);
    QVERIFY2(text.out.contains(QStringLiteral("saldo final: 12.156,70")) &&
                 text.out.contains(QStringLiteral("saldo confere: não")),
             qPrintable(text.out));
}

// A day's file that does not open where the account's earlier one closed:
// check says so; import refuses it unless --aceita-saldo; the written day
// keeps the bank's balance, which conciliar shows beside the books'.
void tst_OrvexConciliacao::balanceGapNeedsAcceptance() {
    QTemporaryDir dir;
    const QString follows = dayFile(dir, QDate(2025, 3, 12), 1120374);
    const QString gap = dayFile(dir, QDate(2025, 3, 13), 1000000);
    const QString brasil = sample(QStringLiteral("febraban/brasil_001.ret"));

    const Run checked =
        run({QStringLiteral("check"), QStringLiteral("--json"), gap, brasil, follows});
    QCOMPARE(checked.exitCode, 1);
    const QJsonArray files = checked.json().value(QStringLiteral("arquivos")).toArray();
    QCOMPARE(files.at(0).toObject().value(QStringLiteral("continua")), QJsonValue(false));
    QCOMPARE(files.at(1).toObject().value(QStringLiteral("continua")), QJsonValue());
    QCOMPARE(files.at(2).toObject().value(QStringLiteral("continua")), QJsonValue(true));
    QCOMPARE(run({QStringLiteral("check"), QStringLiteral("--aceita-saldo"), gap, brasil, follows})
                 .exitCode,
             0);

    const QStringList conta{QStringLiteral("--conta"), QStringLiteral("12345")};
    Run imported = runOn(QStringLiteral("import"), conta + QStringList{brasil, follows, gap});
    QCOMPARE(imported.exitCode, 1);
    QVERIFY2(
        imported.out.contains(QStringLiteral("[Saldo] erro: Saldo inicial do arquivo não "
                                             "confere com o saldo final do extrato anterior!")),
        qPrintable(imported.out));
    QCOMPARE(march2025Statements(), 3);
    imported = runOn(QStringLiteral("import"), conta + QStringList{QStringLiteral("--aceita-saldo"),
                                                                   QStringLiteral("--json"), gap});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.out + imported.err));
    QCOMPARE(march2025Statements(), 4);

    const Run reconciled =
        runOn(QStringLiteral("conciliar"),
              conta + QStringList{QStringLiteral("--data"), QStringLiteral("13/03/2025"),
                                  QStringLiteral("--json")});
    const QJsonObject json = reconciled.json();
    QCOMPARE(json.value(QStringLiteral("saldoBanco")), QJsonValue(9990.0));
    QVERIFY(json.value(QStringLiteral("saldoLivros")).isDouble());
}

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample's lines, the date of line `index` (from 0) replaced.
QByteArray redated(const QByteArray& sampleBytes, int index, const QByteArray& date) {
    QList<QByteArray> lines = sampleBytes.split('\n');
    lines[index].replace(142, 8, date);
    return lines.join('\n');
}

} // namespace

void tst_OrvexConciliacao::hostileFilesRefusedAlike_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    const QByteArray febraban = bytesOf(sample(QStringLiteral("febraban/brasil_001.ret")));
    const QByteArray ofx = bytesOf(sample(QStringLiteral("ofx/extrato_bb_001.ofx")));
    QTest::newRow("entry dated 2301")
        << redated(febraban, 3, "05052301")
        << QStringLiteral("'05052301' não é uma data entre 01/01/1890 e 01/01/2300 Linha 4, "
                          "coluna 143.");
    QList<QByteArray> lines = redated(febraban, 2, "31129999").split('\n');
    QTest::newRow("only entry dated 9999")
        << QByteArray(lines[0] + '\n' + lines[1] + '\n' + lines[2] + '\n')
        << QStringLiteral("'31129999' não é uma data entre 01/01/1890 e 01/01/2300 Linha 3");
    QTest::newRow("OFX header only") << ofx.left(ofx.indexOf("<OFX>"))
                                     << QStringLiteral("O arquivo não contém o elemento <OFX>.");
    QByteArray nul = ofx;
    nul.insert(nul.indexOf("<MEMO>") + 9, '\0');
    QTest::newRow("NUL in a memo") << nul << QStringLiteral("O arquivo não é um arquivo texto!");
    QTest::newRow("closing of 2×10¹³")
        << QByteArray(ofx).replace("<BALAMT>1312.10", "<BALAMT>20000000000000.00")
        << QStringLiteral("O valor 20.000.000.000.000,00 excede o limite de "
                          "9.999.999.999.999,99!");
}

// A file check refuses, import refuses too, with the same words, and
// nothing of it is written.
void tst_OrvexConciliacao::hostileFilesRefusedAlike() {
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("hostil")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const Run checked = run({QStringLiteral("check"), file.fileName()});
    QCOMPARE(checked.exitCode, 2);
    QVERIFY2(checked.out.contains(says), qPrintable(checked.out));
    const Run imported =
        runOn(QStringLiteral("import"),
              {QStringLiteral("--conta"), QStringLiteral("12345"), file.fileName()});
    QCOMPARE(imported.exitCode, 2);
    QVERIFY2(imported.out.contains(QStringLiteral("não gravado. erro: ")) &&
                 imported.out.contains(says),
             qPrintable(imported.out));
    QCOMPARE(march2025Statements(), 0);
    QCOMPARE(stagedRows(), 0);
}

// A large file's write over many days says how far it got as it goes.
void tst_OrvexConciliacao::progressOfTheWrite() {
    const QList<QByteArray> lines =
        bytesOf(sample(QStringLiteral("febraban/brasil_001.ret"))).split('\n');
    QByteArray text = lines[0] + '\n' + lines[1] + '\n';
    const QDate first(2024, 1, 1);
    for (int i = 0; i < 5100; ++i)
        text += redated(lines[2], 0, first.addDays(i % 60).toString("ddMMyyyy").toLatin1()) + '\n';
    QTemporaryDir dir;
    QFile large(dir.filePath(QStringLiteral("grande.ret")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(text);
    large.close();
    const Run run =
        runOn(QStringLiteral("import"), {QStringLiteral("--conta"), QStringLiteral("12345"),
                                         QStringLiteral("--aceita-saldo"), large.fileName()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.out.contains(QStringLiteral("gravado: 60 extrato(s)")), qPrintable(run.out));
    // Two statements per day and one for the entries, counted as they run.
    const QStringList steps = run.err.split(QLatin1Char('\n')).filter(QStringLiteral("gravando"));
    QCOMPARE(steps, (QStringList{large.fileName() + QStringLiteral(": gravando..."),
                                 large.fileName() +
                                     QStringLiteral(": gravando, 100 comandos executados...")})
                        .replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                          QStringLiteral("orvex-conciliacao: ")));
}

void tst_OrvexConciliacao::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    const QString db = QStringLiteral("sqlite:/nada");
    QTest::newRow("date with trailing text")
        << QStringList{QStringLiteral("conciliar"),
                       QStringLiteral("--db"),
                       db,
                       QStringLiteral("--empresa"),
                       QStringLiteral("1"),
                       QStringLiteral("--conta"),
                       QStringLiteral("12345"),
                       QStringLiteral("--data"),
                       QStringLiteral("2026-12-17; drop")}
        << QStringLiteral(
               "--data: \"2026-12-17; drop\" não é uma data (dd/mm/aaaa ou aaaa-mm-dd).");
    QTest::newRow("another user than the connection's")
        << QStringList{QStringLiteral("regras"),
                       QStringLiteral("--db"),
                       QStringLiteral("host=/nada user=ana dbname=x"),
                       QStringLiteral("--banco"),
                       QStringLiteral("1"),
                       QStringLiteral("--usuario"),
                       QStringLiteral("beto")}
        << QStringLiteral("--usuario: a conexão já é do usuário ana.");
    QTest::newRow("bank beyond an integer")
        << QStringList{QStringLiteral("regras"), QStringLiteral("--db"), db,
                       QStringLiteral("--banco"), QStringLiteral("2147483648")}
        << QStringLiteral("--banco: 2147483648 passa do maior código possível (2147483647).");
    QTest::newRow("history beyond an integer")
        << QStringList{QStringLiteral("regras"),
                       QStringLiteral("--db"),
                       db,
                       QStringLiteral("--banco"),
                       QStringLiteral("1"),
                       QStringLiteral("--adiciona"),
                       QStringLiteral("TAR"),
                       QStringLiteral("--prefixo"),
                       QStringLiteral("--historico-debito"),
                       QStringLiteral("99999999999")}
        << QStringLiteral("--historico-debito: 99999999999 passa do maior código possível "
                          "(2147483647).");
}

// Refused before any database is opened, in the usage errors' words.
void tst_OrvexConciliacao::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run refused = run(arguments);
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(refused.err.trimmed(), QStringLiteral("orvex-conciliacao: ") + says);
}

// Another process writing holds an SQLite database: the command waits for
// it a while, then says it is busy, not that the file is damaged.
void tst_OrvexConciliacao::busyDatabaseSaidBusy() {
    if (m_host->isPostgres())
        QSKIP("file locks belong to SQLite");
    LockHolder holder(m_host->spec().path);
    QVERIFY(holder.held());
    const Run run = runOn(QStringLiteral("conciliar"),
                          {QStringLiteral("--conta"), QStringLiteral("12345"),
                           QStringLiteral("--data"), QStringLiteral("10/03/2025")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.trimmed(),
             QStringLiteral("orvex-conciliacao: O banco de dados está em uso por outro processo; "
                            "tente novamente."));
}

// What a command writes needs the right the windows ask for it, of the ERP
// user it runs as: without it, the reason and nothing written; with it,
// the work done.
void tst_OrvexConciliacao::heldToTheRightsOfItsUser_data() {
    QTest::addColumn<QStringList>("arguments"); // after --db
    QTest::addColumn<QString>("right");         // the flag withheld
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("written"); // what counts the work
    const QString empresa = QStringLiteral("--empresa"), conta = QStringLiteral("--conta");
    QTest::newRow("import")
        << QStringList{QStringLiteral("import"), empresa,
                       QStringLiteral("1"),      conta,
                       QStringLiteral("12345"),  sample(QStringLiteral("febraban/brasil_001.ret"))}
        << "no_insert"
        << "sem_direito_inclusao"
        << "não tem direito de inclusão: nenhum extrato foi importado."
        << "select count(*) from orvex_fin.extrato_bancario where data_movimento < '2025-04-01'";
    QTest::newRow("rule added") << QStringList{QStringLiteral("regras"),
                                               QStringLiteral("--banco"),
                                               QStringLiteral("1"),
                                               QStringLiteral("--adiciona"),
                                               QStringLiteral("TARIFA X"),
                                               QStringLiteral("--exato"),
                                               QStringLiteral("--historico-debito"),
                                               QStringLiteral("101")}
                                << "no_insert"
                                << "sem_direito_inclusao"
                                << "não tem direito de inclusão: a regra não foi incluída."
                                << "select count(*) from orvex_fin.historico_conciliacao_extrato"
                                   " where historico_correspondente = 'TARIFA X'";
    QTest::newRow("card fee rule added") << QStringList{QStringLiteral("taxas"),
                                                        empresa,
                                                        QStringLiteral("1"),
                                                        conta,
                                                        QStringLiteral("13579"),
                                                        QStringLiteral("--adiciona"),
                                                        QStringLiteral("VENDA STONE"),
                                                        QStringLiteral("--prefixo"),
                                                        QStringLiteral("--adquirente"),
                                                        QStringLiteral("Stone"),
                                                        QStringLiteral("--percentual"),
                                                        QStringLiteral("2,5"),
                                                        QStringLiteral("--historico"),
                                                        QStringLiteral("110")}
                                         << "no_insert"
                                         << "sem_direito_inclusao"
                                         << "não tem direito de inclusão: a regra não foi incluída."
                                         << "select count(*) from orvex_fin.taxa_cartao"
                                            " where historico_correspondente = 'VENDA STONE'";
    // Yesterday's statement of the demo is open until reconciled.
    QTest::newRow("reconciliation")
        << QStringList{QStringLiteral("conciliar"),
                       empresa,
                       QStringLiteral("1"),
                       conta,
                       QStringLiteral("12345"),
                       QStringLiteral("--data"),
                       QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))}
        << "no_update"
        << "sem_direito_alteracao"
        << "não tem direito de alteração: o dia não foi conciliado."
        << "select count(*) from orvex_fin.extrato_bancario"
           " where sequencial_conta_corrente = 1 and situacao <> 'A'"
           " and data_movimento = (select max(data_movimento) from orvex_fin.extrato_bancario"
           " where sequencial_conta_corrente = 1)";
}

void tst_OrvexConciliacao::heldToTheRightsOfItsUser() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, right);
    QFETCH(QString, refusal);
    QFETCH(QString, says);
    QFETCH(QString, written);
    // PostgreSQL's users are its logins; SQLite takes the name given.
    QString user = QStringLiteral("OPERADOR");
    if (m_host->isPostgres()) {
        QSqlQuery login(m_host->database());
        QVERIFY(login.exec(QStringLiteral("select usuario() from dual")) && login.next());
        user = login.value(0).toString();
    }
    const auto setRights = [&](int withheld) {
        QSqlQuery rights(m_host->database());
        QVERIFY(rights.exec(QStringLiteral("delete from orvex.direito_usuario")));
        QVERIFY(rights.prepare(
            QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, no_update,"
                           " no_delete) values (?, ?, ?, 1)")));
        rights.addBindValue(user.toUpper());
        rights.addBindValue(right == QLatin1String("no_insert") ? withheld : 0);
        rights.addBindValue(right == QLatin1String("no_update") ? withheld : 0);
        QVERIFY2(rights.exec(), qPrintable(rights.lastError().text()));
    };
    const QStringList command =
        QStringList{arguments.first(), QStringLiteral("--db"), connection(false)} +
        arguments.mid(1) + QStringList{QStringLiteral("--usuario"), user, QStringLiteral("--json")};
    const int before = count(written);

    setRights(1);
    const Run refused = run(command);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.json().value(QStringLiteral("recusa")).toString(), refusal);
    QCOMPARE(refused.json().value(QStringLiteral("status")).toInt(), 1);
    const QString message = QStringLiteral("O usuário %1 ").arg(user) + says;
    QCOMPARE(refused.json().value(QStringLiteral("mensagem")).toString(), message);
    QCOMPARE(refused.err.trimmed(), QStringLiteral("orvex-conciliacao: ") + message);
    QCOMPARE(count(written), before);

    // The same user with the right: the work is done.
    setRights(0);
    const Run done = run(command);
    QVERIFY2(done.exitCode == 0, qPrintable(done.out + done.err));
    QVERIFY(!done.json().contains(QStringLiteral("recusa")));
    QVERIFY(count(written) > before);
}

// A failure of the database is told in the system's words; --verbose adds
// the database's own text.
void tst_OrvexConciliacao::databaseFailureWorded() {
    QSqlQuery refuse(m_host->database());
    // A real integrity failure inside the insert: on SQLite a trigger's own
    // RAISE would be the routine's words, not the driver's.
    const QStringList trigger =
        m_host->isPostgres()
            ? QStringList{QStringLiteral(
                              "create function public.recusa_regra() returns trigger language "
                              "plpgsql as $$ begin raise exception 'recusado pelo teste' using "
                              "errcode = '23514'; end $$"),
                          QStringLiteral("create trigger recusa before insert on "
                                         "orvex_fin.historico_conciliacao_extrato for each row "
                                         "execute function public.recusa_regra()")}
            : QStringList{
                  QStringLiteral("create table orvex_fin.recusa_teste (id integer primary key)"),
                  QStringLiteral("insert into orvex_fin.recusa_teste values (1)"),
                  QStringLiteral("create trigger orvex_fin.recusa before insert on "
                                 "historico_conciliacao_extrato "
                                 "begin insert into recusa_teste values (1); end")};
    for (const QString& sql : trigger)
        QVERIFY2(refuse.exec(sql), qPrintable(refuse.lastError().text()));
    const QStringList add{QStringLiteral("regras"),
                          QStringLiteral("--db"),
                          connection(),
                          QStringLiteral("--banco"),
                          QStringLiteral("1"),
                          QStringLiteral("--adiciona"),
                          QStringLiteral("NOVA REGRA"),
                          QStringLiteral("--exato"),
                          QStringLiteral("--historico-debito"),
                          QStringLiteral("101")};
    const Run plain = run(add);
    QCOMPARE(plain.exitCode, 2);
    QVERIFY2(plain.err.contains(QStringLiteral(
                 "Erro do banco de dados: A operação fere uma regra de integridade")),
             qPrintable(plain.err));
    const QString raw = m_host->isPostgres() ? QStringLiteral("recusado pelo teste")
                                             : QStringLiteral("UNIQUE constraint failed");
    QVERIFY2(!plain.err.contains(raw), qPrintable(plain.err));
    const Run verbose = run(add + QStringList{QStringLiteral("--verbose")});
    QCOMPARE(verbose.exitCode, 2);
    QVERIFY2(verbose.err.contains(raw), qPrintable(verbose.err));
}

// Another clerk adds the same rule while the command checks and adds it:
// the database keeps one active rule, and the command says it refused,
// as a refusal (exit 1).
void tst_OrvexConciliacao::ruleAddedMeanwhileRefused() {
    QSqlDatabase rival = m_host->openSession(QStringLiteral("rival"));
    QVERIFY(rival.transaction());
    QSqlQuery insert(rival);
    QVERIFY2(insert.exec(
                 QStringLiteral("insert into orvex_fin.historico_conciliacao_extrato (codigo_banco,"
                                " historico_correspondente, forma_busca_hist_bancario,"
                                " codigo_historico_bancario_deb, atualiza_extrato)"
                                " values (1, 'TARIFA AVULSA', 0, 101, 1)")),
             qPrintable(insert.lastError().text()));
    QProcess process;
    process.start(QStringLiteral(ORVEX_CLI),
                  {QStringLiteral("regras"), QStringLiteral("--db"), connection(),
                   QStringLiteral("--banco"), QStringLiteral("1"), QStringLiteral("--adiciona"),
                   QStringLiteral("tarifa avulsa"), QStringLiteral("--exato"),
                   QStringLiteral("--historico-debito"), QStringLiteral("101")});
    QVERIFY(process.waitForStarted());
    // The command checks meanwhile and finds no rule; its write waits for
    // the rival's.
    QThread::msleep(1500);
    const bool committed = rival.commit();
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished();
    QVERIFY(committed);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("Já existe uma regra ativa (exato) para o histórico "
                                         "\"TARIFA AVULSA\" do banco 1.")),
             qPrintable(err));
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.historico_conciliacao_extrato"
                                  " where historico_correspondente = 'TARIFA AVULSA'")),
             1);
}

// check on the camt and MT940 samples: every statement with its account,
// lines, totals and balances; import takes each account's statements into
// that account.
void tst_OrvexConciliacao::camtAndMt940PerStatement() {
    const Run checked =
        run({QStringLiteral("check"), QStringLiteral("--json"),
             sample(QStringLiteral("camt/extrato_bb_bradesco.xml")),
             sample(QStringLiteral("camt/relatorio_intradiario_bb.xml")),
             sample(QStringLiteral("mt940/extrato_bradesco.sta")),
             sample(QStringLiteral("mt940/extrato_bradesco_saldo_nao_confere.sta"))});
    QCOMPARE(checked.exitCode, 1); // the last file does not add up
    const QJsonArray files = checked.json().value(QStringLiteral("arquivos")).toArray();
    QCOMPARE(files.size(), 4);
    const auto statements = [&](int file) {
        QStringList rows;
        const QJsonObject object = files.at(file).toObject();
        rows << QStringLiteral("%1 %2 lines %3 final %4 pending %5")
                    .arg(object.value(QStringLiteral("layout")).toString())
                    .arg(object.value(QStringLiteral("extratos")).toInt())
                    .arg(object.value(QStringLiteral("lancamentos")).toInt())
                    .arg(object.value(QStringLiteral("final")).toBool())
                    .arg(object.value(QStringLiteral("pendentes")).toInt());
        for (const QJsonValue& value : object.value(QStringLiteral("extratosLidos")).toArray()) {
            const QJsonObject s = value.toObject();
            const auto money = [&s](const char* key) {
                return QString::number(s.value(QLatin1String(key)).toDouble(), 'f', 2);
            };
            rows << QStringLiteral("%1 %2..%3 %4: %5 -%6 +%7 = %8 %9")
                        .arg(s.value(QStringLiteral("conta")).toString(),
                             s.value(QStringLiteral("de")).toString(),
                             s.value(QStringLiteral("ate")).toString())
                        .arg(s.value(QStringLiteral("lancamentos")).toInt())
                        .arg(money("saldoInicial"), money("totalDebito"), money("totalCredito"),
                             money("saldoFinal"))
                        .arg(s.value(QStringLiteral("saldoConfere")).toBool());
        }
        return rows;
    };
    QCOMPARE(statements(0),
             (QStringList{
                 QStringLiteral("camt 2 lines 4 final 1 pending 1"),
                 QStringLiteral("BR15 0000 0000 0123 4000 0123 456C 1 2025-03-24..2025-03-24 2: "
                                "10000.00 -150.75 +800.00 = 10649.25 1"),
                 QStringLiteral("BR6860746948045600000987654C1 2025-03-24..2025-03-24 2: "
                                "10000.00 -2130.40 +1500.00 = 9369.60 1")}));
    QCOMPARE(statements(1),
             (QStringList{QStringLiteral("camt 1 lines 1 final 0 pending 0"),
                          QStringLiteral("BR1500000000012340000123456C1 2025-03-25..2025-03-25 "
                                         "1: 10649.25 -25.00 +0.00 = 10624.25 1")}));
    const QString bradesco = QStringLiteral("BR6860746948045600000987654C1");
    QCOMPARE(statements(2),
             (QStringList{QStringLiteral("mt940 2 lines 4 final 1 pending 0"),
                          bradesco + QStringLiteral(" 2025-03-26..2025-03-26 2: 10000.00 -350.00 "
                                                    "+1500.00 = 11150.00 1"),
                          bradesco + QStringLiteral(" 2025-03-27..2025-03-27 2: 11150.00 -980.40 "
                                                    "+2000.00 = 12169.60 1")}));
    QCOMPARE(statements(3).last(),
             bradesco + QStringLiteral(" 2025-03-27..2025-03-27 2: 11150.00 -980.40 +2000.00 = "
                                       "12156.70 0"));

    // The rules take the texts as the import stages them.
    const Run rules =
        run({QStringLiteral("regras"), QStringLiteral("--db"), connection(),
             QStringLiteral("--banco"), QStringLiteral("1"), QStringLiteral("--json"),
             QStringLiteral("--testa"), sample(QStringLiteral("camt/extrato_bb_bradesco.xml"))});
    QCOMPARE(rules.exitCode, 1); // the Bradesco statement's batch has no rule of bank 1
    QStringList taken;
    for (const QJsonValue& text : rules.json()
                                      .value(QStringLiteral("arquivos"))
                                      .toArray()
                                      .first()
                                      .toObject()
                                      .value(QStringLiteral("historicos"))
                                      .toArray())
        taken << text.toObject().value(QStringLiteral("historico")).toString() + QLatin1Char('>') +
                     text.toObject().value(QStringLiteral("regra")).toString();
    QCOMPARE(taken.first(), QStringLiteral("DEPOSITO ONLINE PMNT/RCDT/CDPT>DEPOSITO"));

    // One run, two accounts: each gets its statement of the file.
    const Run imported =
        runOn(QStringLiteral("import"),
              {QStringLiteral("--json"), QStringLiteral("--conta"), QStringLiteral("12345-6"),
               sample(QStringLiteral("camt/extrato_bb_bradesco.xml"))});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.out + imported.err));
    const QJsonArray accounts = imported.json()
                                    .value(QStringLiteral("arquivos"))
                                    .toArray()
                                    .first()
                                    .toObject()
                                    .value(QStringLiteral("contas"))
                                    .toArray();
    QCOMPARE(accounts.size(), 2);
    for (const QJsonValue& account : accounts) {
        QCOMPARE(account.toObject().value(QStringLiteral("gravado")).toBool(), true);
        QCOMPARE(account.toObject().value(QStringLiteral("lancamentos")).toInt(), 2);
    }
    QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                  " where data_movimento = '2025-03-24'"
                                  " and sequencial_conta_corrente in (1, 2)")),
             2);
}

QTEST_GUILESS_MAIN(tst_OrvexConciliacao)
#include "tst_orvexconciliacao.moc"
