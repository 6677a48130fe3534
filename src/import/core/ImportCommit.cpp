#include "import/core/ImportCommit.h"
#include "import/core/Texto.h"

#include "import/core/ImportChecks.h"
#include "import/core/ImportSql.h"
#include "import/core/ImportStatement.h"
#include "import/core/MatchedRows.h"
#include "import/core/Staging.h"
#include "import/core/StoredDays.h"

#include "db/BatchInsert.h"
#include "db/BlobWrite.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/ReservedKeys.h"
#include "db/RowLock.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <QStringList>

#include <algorithm>
#include <optional>

namespace importcore {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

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
        throw db::DatabaseError(Texto::tr("Sequence %1 não existe!").arg(name));
    }
}

QString alreadyImportedWarning(const QDate& day) {
    return Texto::tr("Já existe um Extrato Importado para a data %1 nesta mesma Conta Corrente! "
                     "É necessário excluí-lo\npara conseguir importa-lo novamete! Por favor, "
                     "verifique!")
        .arg(day.toString(DateFormat));
}

// A statement found for a day the write was about to create.
struct ExistingStatement {
    QDate day;
};

// One statement header per account and day of the matched view, in the
// view's order, with the number of entries it gets.
struct Header {
    double conta = 0;
    QDate dia;
    int entradas = 0;
};

QList<Header> headersOf(const MatchedRows& rows) {
    QList<Header> headers;
    QHash<QPair<double, QDate>, qsizetype> at;
    rows.each([&](const MatchedRow& row) {
        const QDate& day = row.dia;
        const double conta = row.conta ? double(*row.conta) : 0;
        const auto found = at.constFind({conta, day});
        if (found != at.constEnd()) {
            ++headers[found.value()].entradas;
            return;
        }
        at.insert({conta, day}, headers.size());
        headers.append({conta, day, 1});
    });
    return headers;
}

// B_GravaClick steps 5 to 7, inside the import's transaction: the headers
// one by one, then the entries of all of them by the database's bulk path,
// each row to the header of its account and day.
class Writer {
public:
    Writer(db::Database& database, const MatchedRows& rows, const QByteArray& arquivo,
           const CommitProgress& progress, const DayBalances& saldos, const StoredDays& stored,
           CommitOutcome& outcome)
        : m_database(database), m_rows(rows), m_arquivo(arquivo), m_progress(progress),
          m_saldos(saldos), m_stored(stored), m_outcome(outcome) {}

    void run(const QList<Header>& headers) {
        step();
        for (const Header& header : headers) {
            m_conta = header.conta;
            m_idExtrato.insert({header.conta, header.dia}, localizaExtrato(header.dia));
        }
        int entradas = 0;
        for (const Header& header : headers)
            entradas += header.entradas;
        const qint64 first = gravaItens(entradas);
        for (const qint64 id : std::as_const(m_added))
            mergeEntries(m_database, id, first);
        m_outcome.entries = entradas;
    }

private:
    // Tells the caller that one more statement of the write has run.
    void step() {
        if (m_progress)
            m_progress(m_steps);
        ++m_steps;
    }

    // A new header for the account and day, or the imported one the day
    // has. Any other that exists already is another import's or a
    // clerk's: this import refuses rather than add to it.
    double localizaExtrato(const QDate& day) {
        const auto stored = m_stored.constFind(day);
        if (stored != m_stored.cend() && stored->imported && !stored->reconciled) {
            updateDeclaredBalances(m_database, m_conta, day, *stored, m_saldos);
            m_added.append(stored->id);
            return double(stored->id);
        }
        Statement find(m_database, {QStringLiteral("SELECT E.ID_EXTRATO_BANCARIO"),
                                    QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
                                    QStringLiteral(" WHERE E.DATA_MOVIMENTO = :DATA_MOVIMENTO"),
                                    QStringLiteral("   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA")});
        find.query.setParam(QStringLiteral("DATA_MOVIMENTO"), day);
        find.query.setParam(QStringLiteral("CONTA"), m_conta);
        find.query.open();
        if (!find.query.isEmpty())
            throw ExistingStatement{day};
        return criaExtrato(day);
    }

    double criaExtrato(const QDate& day) {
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
        guardaSaldos(id, day);

        // Every header of the import stores the same file. PostgreSQL gets
        // the bytes once and copies the stored (compressed) value to the
        // later headers; SQLite writes the bytes again, five times faster
        // than it reads them back from the first header to copy them.
        if (m_idArquivo == 0 || !m_database.dialect().copiesStoredBlobs()) {
            guardaArquivo(id);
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
        return id;
    }

    // The balances the bank declared for the day, when it did.
    void guardaSaldos(double id, const QDate& day) {
        const auto found = m_saldos.constFind(day);
        if (found == m_saldos.cend() || (!found->openingCents && !found->closingCents))
            return;
        const auto amount = [](const std::optional<qint64>& cents) {
            return cents ? QVariant(double(*cents) / 100.0)
                         : QVariant(QMetaType(QMetaType::Double));
        };
        Statement update(m_database,
                         {QStringLiteral("UPDATE ORVEX_FIN.EXTRATO_BANCARIO "),
                          QStringLiteral("   SET SALDO_INICIAL_BANCO = :SALDO_INICIAL_BANCO,"),
                          QStringLiteral("       SALDO_FINAL_BANCO   = :SALDO_FINAL_BANCO"),
                          QStringLiteral(" WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO")});
        update.query.setParam(QStringLiteral("SALDO_INICIAL_BANCO"), amount(found->openingCents));
        update.query.setParam(QStringLiteral("SALDO_FINAL_BANCO"), amount(found->closingCents));
        update.query.setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), id);
        update.query.execSQL();
    }

    // The file's bytes into header `id`; a blob even for an empty file, so
    // the column tells that it was imported.
    void guardaArquivo(double id) {
        db::writeBlob(m_database, QStringLiteral("ORVEX_FIN.EXTRATO_BANCARIO"),
                      QStringLiteral("ARQUIVO_IMPORTADO"), QStringLiteral("ID_EXTRATO_BANCARIO"),
                      qint64(id), m_arquivo.isNull() ? QByteArray("") : m_arquivo);
    }

    // GravaItem for every row of the view, in the view's order, which is
    // the order of their keys. Answers the first key.
    qint64 gravaItens(int entradas) {
        const std::vector<qint64> chaves = chavesItens(entradas);
        db::BatchInsert insert(
            m_database, QStringLiteral("orvex_fin.extrato_bancario_item"),
            {QStringLiteral("id_extrato_bancario_item"), QStringLiteral("id_extrato_bancario"),
             QStringLiteral("codigo_historico_bancario"), QStringLiteral("documento"),
             QStringLiteral("valor"), QStringLiteral("codigo_especie_movimento"),
             QStringLiteral("codigo_empenho"), QStringLiteral("codigo_objeto_custo"),
             QStringLiteral("origem")},
            db::BatchInsert::Target::Table);
        const auto number = [&insert](const std::optional<qint64>& value) {
            if (value)
                insert.integer(*value);
            else
                insert.null();
        };
        const auto text = [&insert](QByteArrayView value) {
            if (value.isNull())
                insert.null();
            else
                insert.text(value);
        };
        DecimalText valor;
        size_t at = 0;
        // The rows come by account and day: the header is looked up when
        // they change.
        QPair<double, QDate> dia{-1, QDate()};
        qint64 idExtrato = 0;
        m_rows.each([&](const MatchedRow& row) {
            insert.integer(chaves[at++]);
            const QPair<double, QDate> rowDia{row.conta ? double(*row.conta) : 0, row.dia};
            if (rowDia != dia)
                idExtrato = qint64(m_idExtrato.value(dia = rowDia));
            insert.integer(idExtrato);
            number(row.codigoHistorico);
            text(row.documento);
            if (row.cents)
                insert.text(valor(*row.cents));
            else
                insert.null();
            text(row.codigoEspecie);
            number(row.codigoEmpenho);
            number(row.codigoObjetoCusto);
            insert.text("A");
            insert.endRow();
        });
        insert.finish();
        step();
        return chaves.empty() ? 0 : chaves.front();
    }

    // The entries' keys from SQ_EXTRATO_BANCARIO_ITEM, ascending.
    std::vector<qint64> chavesItens(int entradas) {
        const QString sequence = QStringLiteral("ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM");
        std::optional<std::vector<qint64>> chaves = db::reserveKeys(m_database, sequence, entradas);
        if (!chaves)
            throw db::DatabaseError(Texto::tr("Sequence %1 não existe!").arg(sequence));
        return std::move(*chaves);
    }

    db::Database& m_database;
    const MatchedRows& m_rows;
    const QByteArray& m_arquivo;
    const CommitProgress& m_progress;
    const DayBalances& m_saldos;
    const StoredDays& m_stored;
    CommitOutcome& m_outcome;
    QList<qint64> m_added; // stored statements that took lines
    double m_conta = 0;
    double m_idArquivo = 0;                          // the header that received the file's bytes
    QHash<QPair<double, QDate>, double> m_idExtrato; // by account and day
    int m_steps = 0;
};

// The account's turn to write, taken inside a savepoint of the import's
// transaction: giving it back undoes only what came after it.
class WriteTurn {
public:
    WriteTurn(db::Database& database, double account) : m_database(database) {
        run(QStringLiteral("savepoint grava_extratos"));
        db::lockRow(database, QStringLiteral("orvex_fin.conta_corrente"),
                    QStringLiteral("sequencial_conta_corrente"), account);
    }
    void giveBack() {
        run(QStringLiteral("rollback to savepoint grava_extratos"));
        run(QStringLiteral("release savepoint grava_extratos"));
    }

private:
    // Straight to the connection: the layer's own savepoint around a
    // statement would take this one with it.
    void run(const QString& sql) {
        QSqlQuery query(m_database.connection());
        if (!query.exec(sql))
            throw m_database.failure(query.lastError(), sql);
    }
    db::Database& m_database;
};

// The staged days, in date order, of reconciled statements in `dias`
// ("dd/MM/yyyy" joined by ",", as DatasConciliadas gives them).
QList<QDate> daysOf(const QString& dias) {
    QList<QDate> days;
    for (const QString& day : dias.split(QLatin1Char(','), Qt::SkipEmptyParts))
        days << QDate::fromString(day.trimmed(), DateFormat);
    std::sort(days.begin(), days.end());
    return days;
}

QString errorText(const std::exception& error) {
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        return database->wording();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

CommitOutcome gravaExtratos(db::Database& database, const QByteArray& arquivo,
                            const CommitProgress& progress, const DayBalances& saldos,
                            OnReconciled onReconciled) {
    CommitOutcome outcome;
    std::optional<MatchedRows> rows(std::in_place, database);
    QList<Header> headers = headersOf(*rows);
    const double account = headers.isEmpty() ? 0 : headers.first().conta;

    ImportChecks checks(database);
    QString reconciled;
    if (onReconciled == OnReconciled::Refuse && checks.datasConciliadas(&reconciled)) {
        outcome.stop = CommitOutcome::Stop::ReconciledDates;
        outcome.message = reconciledDatesWarning(reconciled);
        outcome.reconciledLines = newLinesOfReconciledDays(database);
        return outcome;
    }

    try {
        // The write ends the import's transaction, which its reader left
        // open for the review.
        db::Transaction transaction(database, db::Transaction::Start::TakeOver);
        // Imports of one account take turns from the check for existing
        // statements to their commit, so the check sees what an import
        // that went first wrote. A refusal gives the turn back at once and
        // keeps what the import staged.
        WriteTurn turn(database, account);
        const auto refuse = [&](CommitOutcome::Stop stop, const QString& message) {
            turn.giveBack();
            transaction.handBack();
            CommitOutcome refused;
            refused.stop = stop;
            refused.message = message;
            return refused;
        };
        const auto reread = [&] {
            rows.emplace(database);
            headers = headersOf(*rows);
        };
        // What an import that went first wrote is not written again.
        outcome.known = dropKnownLines(database, account);
        if (!outcome.known.isEmpty())
            reread();
        StoredDays stored = storedDays(database, account);
        QList<QDate> reconciledDays;
        for (auto day = stored.cbegin(); day != stored.cend(); ++day) {
            if (!day->imported)
                return refuse(CommitOutcome::Stop::StatementExists,
                              alreadyImportedWarning(day.key()));
            if (day->reconciled)
                reconciledDays << day.key();
        }
        if (!reconciledDays.isEmpty()) {
            outcome.reconciledLines = stagedLinesOf(database, reconciledDays);
            switch (onReconciled) {
            case OnReconciled::Refuse: {
                QStringList dias;
                for (const QDate& day : std::as_const(reconciledDays))
                    dias << day.toString(DateFormat);
                CommitOutcome refused = refuse(CommitOutcome::Stop::ReconciledDates,
                                               reconciledDatesWarning(dias.join(QLatin1Char(','))));
                refused.reconciledLines = outcome.reconciledLines;
                return refused;
            }
            case OnReconciled::LeaveOut:
                leaveOut(database, reconciledDays);
                for (const QDate& day : std::as_const(reconciledDays))
                    stored.remove(day);
                reread();
                break;
            case OnReconciled::Reopen:
                for (const QDate& day : std::as_const(reconciledDays)) {
                    reopen(database, stored[day].id);
                    stored[day].reconciled = false;
                }
                outcome.reopened = reconciledDays;
                break;
            }
        }
        if (!listaInconsistencias(database).isEmpty())
            return refuse(CommitOutcome::Stop::Inconsistencies, {});
        if (rows->count() == 0) {
            // Nothing new is left: nothing to write.
            Staging(database).empty();
            transaction.commit();
            if (outcome.reconciledLines.isEmpty()) {
                outcome.stop = CommitOutcome::Stop::AlreadyImported;
                outcome.message = alreadyImportedMessage();
            } else {
                outcome.message = Texto::tr("Arquivo Importado com Sucesso! ");
            }
            return outcome;
        }
        try {
            Writer(database, *rows, arquivo, progress, saldos, stored, outcome).run(headers);
        } catch (const ExistingStatement& found) {
            return refuse(CommitOutcome::Stop::StatementExists, alreadyImportedWarning(found.day));
        }
        storeLineKeys(database, account);
        // Written: nothing of the import stays staged.
        Staging(database).empty();
        transaction.commit();
    } catch (const std::exception& error) {
        // DesfazTransacao: the scope took back all of this import.
        CommitOutcome failed;
        failed.stop = CommitOutcome::Stop::Failed;
        failed.message = Texto::tr("Processo Cancelado!\n%1").arg(errorText(error));
        return failed;
    }

    outcome.message = Texto::tr("Arquivo Importado com Sucesso! ");
    return outcome;
}

QString newLinesOfReconciledDays(db::Database& database) {
    QString dias;
    if (!ImportChecks(database).datasConciliadas(&dias))
        return {};
    return stagedLinesOf(database, daysOf(dias));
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
