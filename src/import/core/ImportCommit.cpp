#include "import/core/ImportCommit.h"

#include "import/core/ImportChecks.h"
#include "import/core/ImportSql.h"

#include "db/Database.h"
#include "db/Query.h"

namespace importcore {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// A statement on the import's connection, used once.
struct Statement {
    Statement(db::Database& database, const QStringList& sql) {
        query.setDatabaseName(database.databaseName());
        query.setSql(sql);
    }
    db::Query query;
};

// ProximoSequencial on the import's connection, which need not be Data_Base.
double proximoSequencial(db::Database& database, const QString& sequence) {
    const QString name = sequence.trimmed();
    try {
        Statement next(database,
                       {QStringLiteral("SELECT nextval(:sequencia) SEQUENCIAL FROM DUAL")});
        next.query.setParam(QStringLiteral("sequencia"), name);
        next.query.open();
        return next.query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        throw db::DatabaseError(QStringLiteral("Sequence ") + name +
                                QStringLiteral(" não existe!"));
    }
}

QString alreadyImportedWarning(const QDate& day) {
    return QStringLiteral("Já existe um Extrato Importado para a data ") +
           day.toString(DateFormat) +
           QStringLiteral(" nesta mesma Conta Corrente! É necessário excluí-lo\npara conseguir "
                          "importa-lo novamete! Por favor, verifique!");
}

// The matched view's key columns may come back as integers or doubles
// depending on the backend; a null key counts as 0.
QVariant numberOrNull(const db::Field& field) {
    return field.isNull() ? QVariant() : QVariant(field.asFloat());
}

// B_GravaClick steps 5 to 7, inside the import's transaction.
class Writer {
public:
    Writer(db::Database& database, const QByteArray& arquivo, const CommitProgress& progress,
           CommitOutcome& outcome)
        : m_database(database), m_arquivo(arquivo), m_progress(progress), m_outcome(outcome) {}

    void run(db::Query& view) {
        const int conta = view.fieldIndex(QStringLiteral("sequencial_conta_corrente"));
        const int data = view.fieldIndex(QStringLiteral("data_lancamento"));
        double contaAtual = 0;
        QDate dataAtual(1, 1, 1);
        step();
        for (view.first(); !view.eof(); view.next()) {
            const double rowConta = view.field(conta).asFloat();
            const QDate rowData = view.field(data).asDate();
            if (rowConta != contaAtual || rowData != dataAtual) {
                contaAtual = rowConta;
                dataAtual = rowData;
                m_conta = contaAtual;
                localizaExtrato(dataAtual);
            }
            gravaItem(view);
        }
    }

private:
    // Tells the caller that one more statement of the write has run.
    void step() {
        if (m_progress)
            m_progress(m_steps);
        ++m_steps;
    }

    void localizaExtrato(const QDate& day) {
        Statement find(m_database, {QStringLiteral("SELECT E.*"),
                                    QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
                                    QStringLiteral(" WHERE E.DATA_MOVIMENTO = :DATA_MOVIMENTO"),
                                    QStringLiteral("   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA")});
        find.query.setParam(QStringLiteral("DATA_MOVIMENTO"), day);
        find.query.setParam(QStringLiteral("CONTA"), m_conta);
        find.query.open();
        if (find.query.isEmpty()) {
            criaExtrato(day);
            return;
        }
        m_idExtrato = find.query.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat();
        if (find.query.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C")) {
            if (!m_outcome.datasReabertas.isEmpty())
                m_outcome.datasReabertas += QStringLiteral(", ");
            m_outcome.datasReabertas += day.toString(DateFormat);
        }
    }

    void criaExtrato(const QDate& day) {
        m_idExtrato =
            proximoSequencial(m_database, QStringLiteral("ORVEX_FIN.SQ_EXTRATO_BANCARIO"));
        Statement insert(m_database,
                         {QStringLiteral(" insert into ORVEX_FIN.EXTRATO_BANCARIO "),
                          QStringLiteral("   (ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,"),
                          QStringLiteral("    DATA_MOVIMENTO, SITUACAO, ORIGEM)"),
                          QStringLiteral(" values"),
                          QStringLiteral("   (:ID_EXTRATO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE,"),
                          QStringLiteral("    TRUNC(:DATA_MOVIMENTO),  "),
                          QStringLiteral("    'A', "), QStringLiteral("    'A' ) ")});
        insert.query.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), m_idExtrato);
        insert.query.setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), m_conta);
        insert.query.setParam(QStringLiteral("DATA_MOVIMENTO"), day);
        insert.query.execSQL();
        step();

        // Every header of the import stores the same file.
        Statement file(m_database,
                       {QStringLiteral("UPDATE ORVEX_FIN.EXTRATO_BANCARIO "),
                        QStringLiteral("   SET ARQUIVO_IMPORTADO  = :ARQUIVO_IMPORTADO"),
                        QStringLiteral(" WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO")});
        // A non-null blob even for an empty file, so the column tells that it was imported.
        file.query.setParam(QStringLiteral("ARQUIVO_IMPORTADO"),
                            m_arquivo.isNull() ? QByteArray("") : m_arquivo);
        file.query.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), m_idExtrato);
        file.query.execSQL();
        ++m_outcome.headers;
        step();
    }

    void gravaItem(db::Query& view) {
        Statement insert(
            m_database,
            {QStringLiteral(" insert into ORVEX_FIN.EXTRATO_BANCARIO_ITEM "),
             QStringLiteral("   (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO,"),
             QStringLiteral("    CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR,"),
             QStringLiteral("    CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"),
             QStringLiteral("    ORIGEM)"), QStringLiteral(" values"),
             QStringLiteral("   (nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM'), "),
             QStringLiteral("    :ID_EXTRATO_BANCARIO,"),
             QStringLiteral("    :CODIGO_HISTORICO_BANCARIO,"), QStringLiteral("    :DOCUMENTO,"),
             QStringLiteral("    round(:VALOR,2), "),
             QStringLiteral("    :CODIGO_ESPECIE_MOVIMENTO,"),
             QStringLiteral("    nullif(:CODIGO_EMPENHO, 0), "),
             QStringLiteral("    nullif(:CODIGO_OBJETO_CUSTO, 0),"), QStringLiteral("    'A')")});
        db::Query& q = insert.query;
        q.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), m_idExtrato);
        q.setParam(QStringLiteral("CODIGO_HISTORICO_BANCARIO"),
                   numberOrNull(view.fieldByName(QStringLiteral("codigo_historico_bancario"))));
        q.setParam(QStringLiteral("DOCUMENTO"),
                   view.fieldByName(QStringLiteral("numero_documento")).value());
        q.setParam(QStringLiteral("VALOR"), view.fieldByName(QStringLiteral("valor")).asFloat());
        q.setParam(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                   view.fieldByName(QStringLiteral("codigo_especie_movimento")).value());
        // Null becomes 0 and then null again.
        q.setParam(QStringLiteral("CODIGO_EMPENHO"),
                   view.fieldByName(QStringLiteral("codigo_empenho")).asFloat());
        q.setParam(QStringLiteral("CODIGO_OBJETO_CUSTO"),
                   view.fieldByName(QStringLiteral("codigo_objeto_custo")).asFloat());
        q.execSQL();
        ++m_outcome.entries;
        step();
    }

    db::Database& m_database;
    const QByteArray& m_arquivo;
    const CommitProgress& m_progress;
    CommitOutcome& m_outcome;
    double m_conta = 0;
    double m_idExtrato = 0;
    int m_steps = 0;
};

// VerificaExtratoExistente: the first staged day, in date order, that
// already has a statement of the account.
QDate extratoExistente(db::Database& database, ImportChecks& checks, double account) {
    Statement days(database, {QStringLiteral("SELECT DISTINCT DATA_LANCAMENTO  "),
                              QStringLiteral("  FROM ORVEX_FIN.TEMP_EXTRATO_BANCARIO"),
                              QStringLiteral(" ORDER BY DATA_LANCAMENTO")});
    days.query.open();
    for (days.query.first(); !days.query.eof(); days.query.next()) {
        const QDate day = days.query.fieldByName(QStringLiteral("DATA_LANCAMENTO")).asDate();
        if (checks.extratoExiste(account, day))
            return day;
    }
    return {};
}

QString errorText(const std::exception& error) {
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        return database->message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

CommitOutcome gravaExtratos(db::Database& database, const QByteArray& arquivo,
                            const CommitProgress& progress) {
    CommitOutcome outcome;
    Statement view(database, matchedViewSql());
    view.query.open();
    view.query.first();
    const double account =
        view.query.isEmpty()
            ? 0
            : view.query.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat();

    ImportChecks checks(database);
    QString reconciled;
    if (checks.datasConciliadas(&reconciled)) {
        outcome.stop = CommitOutcome::Stop::ReconciledDates;
        outcome.message = reconciledDatesWarning(reconciled);
        return outcome;
    }
    const QDate existing = extratoExistente(database, checks, account);
    if (existing.isValid()) {
        outcome.stop = CommitOutcome::Stop::StatementExists;
        outcome.message = alreadyImportedWarning(existing);
        return outcome;
    }
    if (!listaInconsistencias(database).isEmpty()) {
        outcome.stop = CommitOutcome::Stop::Inconsistencies;
        return outcome;
    }

    try {
        if (!database.inTransaction())
            database.startTransaction();
        Writer(database, arquivo, progress, outcome).run(view.query);
        database.commit();
    } catch (const std::exception& error) {
        // DesfazTransacao: nothing of this import stays.
        if (database.inTransaction())
            database.rollback();
        CommitOutcome failed;
        failed.stop = CommitOutcome::Stop::Failed;
        failed.message = QStringLiteral("Processo Cancelado!\n") + errorText(error);
        return failed;
    }

    outcome.message =
        outcome.datasReabertas.isEmpty()
            ? QStringLiteral("Arquivo Importado com Sucesso! ")
            : QStringLiteral("Arquivo Importado com Sucesso!\n ATENÇÃO: este arquivo continha "
                             "lançamentos do dia ") +
                  outcome.datasReabertas +
                  QStringLiteral(" e por isso a conciliação deste dia foi aberta, por favor, "
                                 "verifique o mesmo e o concilie novamente!");
    return outcome;
}

QList<InconsistencyListRow> listaInconsistencias(db::Database& database) {
    Statement list(database, inconsistenciasSql());
    list.query.open();
    QList<InconsistencyListRow> rows;
    for (list.query.first(); !list.query.eof(); list.query.next())
        rows.append({list.query.fieldByName(QStringLiteral("erro")).asString(),
                     list.query.fieldByName(QStringLiteral("solucao")).asString(),
                     list.query.fieldByName(QStringLiteral("tipo")).asString()});
    return rows;
}

} // namespace importcore
