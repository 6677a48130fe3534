#pragma once

#include "db/Dialect.h"

#include <QStringList>

namespace importcore {

// Statement texts of the import, shared by the checks and the windows.

// The connection's own tables of the import, as its statements name them:
// the staged lines (orvex_fin.temp_extrato_bancario), their errors
// (orvex_fin.temp_erro_extrato_bancario) and the checks' key list
// (orvex.clausula_in).
QString stagedLinesTable(const db::Dialect& dialect);
QString stagingErrorsTable(const db::Dialect& dialect);
QString keyListTable(const db::Dialect& dialect);

// Common table expressions `regra`, `casado` and `escolha` (then `tail`):
// the one rule each row of a preceding `h` (k_banco, k_tipo, k_historico,
// banco, tipo, upper-cased historico) takes, exact winning over prefix;
// its forma, texto and codigo_historico are null when none matches.
// `rules`: the rules table, or a source with its columns.
extern const QString RulesTable;
QStringList ruleChoiceCtes(const QString& tail, const QString& rules);

// Q_TempExtratoBancario: the staged lines grouped and matched to the
// module's bank histories through the bank's conversion rules, with their
// agency and account keys; ordered by account key (none last) and date.
// The text differs by dialect only in how the lines meet their matches.
QStringList matchedViewSql(const db::Dialect& dialect);

// The rows of the matched view that may fail a check of ValidaImportacao
// (a superset: the checks decide), given the bank code the check insists
// on (:banco_exigido, 0 for none) and the dialog's account (:conta).
QStringList matchedViewCheckSql(const db::Dialect& dialect);

// The last row of the matched view.
QStringList matchedViewLastRowSql(const db::Dialect& dialect);

// One row per distinct bank, type, history, agency and account of the
// staged lines, with the matched view's columns but the line's own (date,
// document, amounts): what the checks of a row read, for a whole file in a
// few rows.
QStringList matchedKeysSql(const db::Dialect& dialect);

// The matched view's terms for each distinct bank, type, upper-cased
// history, agency and account of the staged lines (those seven first, as
// the lines have them; then the keys and the rule's columns).
QStringList matchedLineKeysSql(const db::Dialect& dialect);

// A staged line's LineKey as columns over the staging table `t`, formed
// as the matched view forms them: key_banco, key_tipo, key_historico,
// key_agencia, key_conta (no comma after the last).
QStringList lineKeyColumns();

// Every staged line, its first seven columns as matchedLineKeysSql has
// them, then date, document, amount and the file's balance and totals.
QStringList stagedLinesSql(const db::Dialect& dialect);

// One staged line, if there is any.
QStringList stagedLineSql(const db::Dialect& dialect);

// Q_ExtratoBancario: the statement of :sequencial_conta_corrente on
// :data_movimento, if any.
QStringList extratoBancarioSql();

// Q_Inconsistencias: the distinct errors with the word of their kind.
// The start of a case over a D/C column giving the word the clerk reads
// ("Débito", "Crédito"); the caller ends it.
QString tipoPorExtenso(const QString& column);

QStringList inconsistenciasSql(const db::Dialect& dialect);

// Word of an error kind letter ("B" "Banco", ...).
QString tipoInconsistencia(const QString& letter);

} // namespace importcore
