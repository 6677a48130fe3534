#pragma once

#include <QStringList>

namespace importcore {

// Statement texts of the import, shared by the checks and the windows.

// Q_TempExtratoBancario: the staged lines grouped and matched to the
// module's bank histories through the bank's conversion rules, with their
// agency and account keys; ordered by account key (none last) and date.
QStringList matchedViewSql();

// Q_ExtratoBancario: the statement of :sequencial_conta_corrente on
// :data_movimento, if any.
QStringList extratoBancarioSql();

// Q_Inconsistencias: the distinct errors with the word of their kind.
QStringList inconsistenciasSql();

// Word of an error kind letter ("B" "Banco", ...).
QString tipoInconsistencia(const QString& letter);

} // namespace importcore
