#pragma once

#include <QStringList>

namespace statements {

// The entry editor's statements. The entry query keeps the marker line
// "/*FILTRO*/" where the reconciliation's drill-down puts its history filter.
QStringList itemSelectSql();
QStringList itemInsertSql();
QStringList itemModifySql();
QStringList itemDeleteSql();

} // namespace statements
