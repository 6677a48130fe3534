#pragma once

#include "import/core/DeclaredBalances.h"
#include "import/core/FaultyLines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Database;
}

namespace importcore {

// The bank code a FEBRABAN profile insists on, if any.
enum class BankCheck { None, Bank237, Bank637 };

struct CheckOptions {
    BankCheck bankCheck = BankCheck::None;
    QString bankText;   // bank code for the messages when no bank check applies
    double account = 0; // the account the clerk imports into
    bool stopOnReconciled = false;
    // The file's statements with what their bank declares: a statement
    // that does not add up is an inconsistency, a gap to the account's
    // earlier statement a warning.
    QList<DeclaredStatement> statements;
};

// One row of the error table.
struct Inconsistency {
    QString erro;
    QString solucao;
    QString tipo; // "B", "A", "C", "E", "H" or "S"
    QVariant historico;
    QVariant numeroDocumento;
    QDate dataMovimento;
};

struct CheckOutcome {
    CheckOptions options; // what was checked: a check again runs the same
    FaultyLines lines;    // the staged lines found wrong
    // Stopped because the file has entries on reconciled days: the import's
    // transaction is rolled back.
    bool cancelled = false;
    QString reconciledDates; // as DatasConciliadas lists them
    int errorRows = 0;
    // Not recorded: the clerk may accept them (balanceWarnings).
    QList<Inconsistency> warnings;
};

// The statements of the file that do not add up: kind "S", one for totals
// that differ from the entries and one for a closing balance that differs
// from the opening and the entries.
QList<Inconsistency> balanceInconsistencies(const QList<DeclaredStatement>& statements);

// The warning shown when a file has entries on reconciled days.
QString reconciledDatesWarning(const QString& dates);

// The checks of staged lines against the register, on the import's
// connection and transaction. Error rows stay in that transaction with the
// staged lines they describe; a run records its rows in one go.
class ImportChecks {
public:
    explicit ImportChecks(db::Database& database) : m_database(database) {}

    // ValidaImportacao: walks the matched view and records every failing
    // check of every row, in the caller's transaction or in one of its own.
    // Asked to stop on reconciled days, it stops there (cancelled); the
    // caller's transaction is the caller's to roll back.
    CheckOutcome validaImportacao(const CheckOptions& options);

    // The staged lines ValidaImportacao finds wrong, without recording
    // anything.
    FaultyLines faultyLines(const CheckOptions& options);

    // GravaInconsistencia, for one row or several.
    void gravaInconsistencia(const Inconsistency& row) { gravaInconsistencias({row}); }
    void gravaInconsistencias(const QList<Inconsistency>& rows);

    // VerificaExtratoConciliado: when the account's statement of that day
    // is reconciled, the day joins the reconciled-date list. Answers
    // whether it did.
    bool verificaExtratoConciliado(double account, const QDate& day);

    // UltimaDataExtrato: how many days the staging holds and the latest.
    struct StagedDays {
        int count = 0;
        QDate latest;
    };
    StagedDays ultimaDataExtrato();

    // DatasConciliadas: the reconciled-date list joined with ","; false
    // when it is empty.
    bool datasConciliadas(QString* dates);

    // The staged days' openings that differ from the closing before them:
    // the bank's closing of the account's statement of the same day, or
    // else of its latest earlier one, or of the file's own day before. Kind "S"; nothing where
    // either is not declared.
    QList<Inconsistency> balanceWarnings(const CheckOptions& options);

    // A statement exists for the account on that day (Q_ExtratoBancario).
    bool extratoExiste(double account, const QDate& day);

private:
    // The error of a statement that exists already for the account on the
    // latest staged day, if it does.
    std::optional<Inconsistency> statementExists(double account);
    QList<QDate> reconciledDays(double account);
    void listaDataConciliada(const QDate& day); // the day joins the list

    db::Database& m_database;
};

} // namespace importcore
