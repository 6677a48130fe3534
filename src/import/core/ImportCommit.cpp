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

// The matched view as a sub-select named v.
QStringList fromMatchedView() {
    QStringList sql{QStringLiteral("  from (")};
    for (const QString& line : matchedViewSql())
        sql << QStringLiteral("        ") + line;
    sql << QStringLiteral("       ) v");
    return sql;
}

// One statement header per account and day of the matched view, in the
// view's order, with the number of entries it gets.
struct Header {
    double conta = 0;
    QDate dia;
    int entradas = 0;
};

QList<Header> headersOf(db::Database& database) {
    QStringList sql{QStringLiteral("select v.sequencial_conta_corrente, v.data_lancamento,"),
                    QStringLiteral("       count(*) entradas")};
    sql << fromMatchedView()
        << QStringLiteral(" group by v.sequencial_conta_corrente, v.data_lancamento")
        << QStringLiteral(" order by case when v.sequencial_conta_corrente is null"
                          " then 1 else 0 end,")
        << QStringLiteral("          v.sequencial_conta_corrente, v.data_lancamento");
    Statement view(database, sql);
    db::Query& q = view.query;
    q.open();
    QList<Header> headers;
    for (q.first(); !q.eof(); q.next())
        headers.append({q.field(0).asFloat(), q.field(1).asDate(), int(q.field(2).asInteger())});
    return headers;
}

// B_GravaClick steps 5 to 7, inside the import's transaction: the headers
// one by one, then the entries of all of them in one statement from the
// matched view, each row to the header of its account and day.
class Writer {
public:
    Writer(db::Database& database, const QByteArray& arquivo, const CommitProgress& progress,
           CommitOutcome& outcome)
        : m_database(database), m_arquivo(arquivo), m_progress(progress), m_outcome(outcome) {}

    void run(const QList<Header>& headers) {
        step();
        for (const Header& header : headers) {
            m_conta = header.conta;
            localizaExtrato(header.dia);
        }
        int entradas = 0;
        for (const Header& header : headers)
            entradas += header.entradas;
        gravaItens(entradas);
        m_outcome.entries = entradas;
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
        // Its entries join it below.
        if (find.query.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C")) {
            if (!m_outcome.datasReabertas.isEmpty())
                m_outcome.datasReabertas += QStringLiteral(", ");
            m_outcome.datasReabertas += day.toString(DateFormat);
        }
    }

    void criaExtrato(const QDate& day) {
        const double id =
            proximoSequencial(m_database, QStringLiteral("ORVEX_FIN.SQ_EXTRATO_BANCARIO"));
        Statement insert(m_database,
                         {QStringLiteral(" insert into ORVEX_FIN.EXTRATO_BANCARIO "),
                          QStringLiteral("   (ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,"),
                          QStringLiteral("    DATA_MOVIMENTO, SITUACAO, ORIGEM)"),
                          QStringLiteral(" values"),
                          QStringLiteral("   (:ID_EXTRATO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE,"),
                          QStringLiteral("    TRUNC(:DATA_MOVIMENTO),  "),
                          QStringLiteral("    'A', "), QStringLiteral("    'A' ) ")});
        insert.query.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), id);
        insert.query.setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), m_conta);
        insert.query.setParam(QStringLiteral("DATA_MOVIMENTO"), day);
        insert.query.execSQL();
        step();

        // Every header of the import stores the same file: the bytes go to
        // the server once and the later headers copy them there.
        if (m_idArquivo == 0) {
            Statement file(m_database,
                           {QStringLiteral("UPDATE ORVEX_FIN.EXTRATO_BANCARIO "),
                            QStringLiteral("   SET ARQUIVO_IMPORTADO  = :ARQUIVO_IMPORTADO"),
                            QStringLiteral(" WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO")});
            // A blob even for an empty file, so the column tells that it was imported.
            file.query.setParam(QStringLiteral("ARQUIVO_IMPORTADO"),
                                m_arquivo.isNull() ? QByteArray("") : m_arquivo);
            file.query.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), id);
            file.query.execSQL();
            m_idArquivo = id;
        } else {
            Statement file(
                m_database,
                {QStringLiteral("UPDATE ORVEX_FIN.EXTRATO_BANCARIO "),
                 QStringLiteral("   SET ARQUIVO_IMPORTADO  = (select f.arquivo_importado"),
                 QStringLiteral("          from orvex_fin.extrato_bancario f"),
                 QStringLiteral("         where f.id_extrato_bancario = :ID_ARQUIVO)"),
                 QStringLiteral(" WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO")});
            file.query.setParam(QStringLiteral("ID_ARQUIVO"), m_idArquivo);
            file.query.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), id);
            file.query.execSQL();
        }
        ++m_outcome.headers;
        step();
    }

    // GravaItem for every row of the matched view at once: a null
    // commitment or cost object stays null, as 0 does.
    void gravaItens(int entradas) {
        QStringList sql{
            QStringLiteral(" insert into ORVEX_FIN.EXTRATO_BANCARIO_ITEM "),
            QStringLiteral("   (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO,"),
            QStringLiteral("    CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR,"),
            QStringLiteral("    CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"),
            QStringLiteral("    ORIGEM)"),
            QStringLiteral(" select ") + chaveItem(entradas) + QStringLiteral(","),
            QStringLiteral("        e.id_extrato_bancario,"),
            QStringLiteral("        v.codigo_historico_bancario,"),
            QStringLiteral("        v.numero_documento,"),
            QStringLiteral("        round(v.valor,2), "),
            QStringLiteral("        v.codigo_especie_movimento,"),
            QStringLiteral("        nullif(v.codigo_empenho, 0), "),
            QStringLiteral("        nullif(v.codigo_objeto_custo, 0),"),
            QStringLiteral("        'A'")};
        sql << fromMatchedView() << QStringLiteral("  join orvex_fin.extrato_bancario e")
            << QStringLiteral("    on e.sequencial_conta_corrente = v.sequencial_conta_corrente")
            << QStringLiteral("   and e.data_movimento = v.data_lancamento");
        Statement insert(m_database, sql);
        if (m_database.backend() == db::Backend::SQLite)
            insert.query.setParam(QStringLiteral("PRIMEIRA_CHAVE"), m_primeiraChave);
        insert.query.execSQL();
        step();
    }

    // The entries' keys from SQ_EXTRATO_BANCARIO_ITEM. On SQLite a call of
    // nextval per row costs two statements of its own, so the keys are
    // taken from the sequence's row in one step and numbered in the insert:
    // the write already holds the database's only write lock, so no other
    // connection can take keys in between.
    QString chaveItem(int entradas) {
        if (m_database.backend() != db::Backend::SQLite)
            return QStringLiteral("nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM')");
        Statement reserve(m_database,
                          {QStringLiteral("update main.sequencia set valor = valor + :quantos"),
                           QStringLiteral(" where nome = 'orvex_fin.sq_extrato_bancario_item'")});
        reserve.query.setParam(QStringLiteral("quantos"), qint64(entradas));
        reserve.query.execSQL();
        Statement last(m_database,
                       {QStringLiteral("select valor from main.sequencia"),
                        QStringLiteral(" where nome = 'orvex_fin.sq_extrato_bancario_item'")});
        last.query.open();
        if (last.query.isEmpty())
            throw db::DatabaseError(
                QStringLiteral("Sequence ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM não existe!"));
        m_primeiraChave = last.query.field(0).asInteger() - entradas + 1;
        return QStringLiteral("(:PRIMEIRA_CHAVE - 1 + row_number() over ())");
    }

    db::Database& m_database;
    const QByteArray& m_arquivo;
    const CommitProgress& m_progress;
    CommitOutcome& m_outcome;
    double m_conta = 0;
    double m_idArquivo = 0; // the header that received the file's bytes
    qint64 m_primeiraChave = 0;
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
    const QList<Header> headers = headersOf(database);
    const double account = headers.isEmpty() ? 0 : headers.first().conta;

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
        Writer(database, arquivo, progress, outcome).run(headers);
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
