#pragma once

#include "import/core/ImportCommit.h"

#include <QList>
#include <QString>

#include <memory>

namespace report {
class Report;
}

namespace importreview {

// RB_Inconsistencias, "Relatório de Inconsistências": the inconsistency
// list of an import grouped by its kind, each error beside its solution,
// their count at the end; the footer names the database user.
std::unique_ptr<report::Report>
criaRelatorioInconsistencias(const QList<importcore::InconsistencyListRow>& rows,
                             const QString& usuario);

} // namespace importreview
