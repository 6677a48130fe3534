#pragma once

#include <QStringList>

namespace importreview {

// Statement texts of the review window, over the staging tables.

// Q_Data_Inconsistencias: the staged days in order, numbered from 1
// (data, TabIndex).
QStringList dataInconsistenciasSql();

// Q_MovimentoExtrato: the staged lines of :data_movimento, each with its
// INCONSISTENCIA letter: "N" when a rule of its bank matches its history
// or no error row with a history names its document and day; else "E"
// when such a row carries its history, "I" when they carry others only.
// A line without document (blank in the file) is matched to its errors
// too: staged texts are never empty, so an empty text stands for null.
QStringList movimentoExtratoSql();

// UPD_MovimentoExtrato: a new history for every staged line that agrees
// with the edited one in document, history, day, account and bank; a
// line without document or history is found as well.
QStringList updMovimentoExtratoSql();

// Q_Total: debits, credits and the number of staged lines.
QStringList totalSql();

} // namespace importreview
