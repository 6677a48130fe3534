#pragma once

#include <QStringList>

namespace db {
class Dialect;
}

namespace importreview {

// Statement texts of the review window, over the staging tables.

// Q_Data_Inconsistencias: the staged days in order, numbered from 1
// (data, TabIndex).
QStringList dataInconsistenciasSql(const db::Dialect& dialect);

// Q_MovimentoExtrato: the staged lines of :data_movimento, with the
// columns of their key for the checks (importcore::lineKeyColumns), which
// tell the lines the checks found wrong.
QStringList movimentoExtratoSql(const db::Dialect& dialect);

// UPD_MovimentoExtrato: a new history for every staged line that agrees
// with the edited one in document, history, day, account and bank; a
// line without document or history is found as well.
QStringList updMovimentoExtratoSql(const db::Dialect& dialect);

// Q_Total: debits, credits and the number of staged lines.
QStringList totalSql(const db::Dialect& dialect);

} // namespace importreview
