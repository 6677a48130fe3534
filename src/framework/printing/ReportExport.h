#pragma once

#include <QString>

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace framework {

// Opens a written spreadsheet in the desktop's spreadsheet program, or
// tells the user that none could be started.
void abrirPlanilha(const QString& fileName);

// When the file exists, asks whether to overwrite it; false on No.
bool confirmaSobrescrever(const QString& fileName);

// Prints the report to a PDF file of that very name, after the overwrite
// question, and tells the user when done.
void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);

// Every row of the query to the sheet "Relatório": the fields' display
// names on the first row, then one row per record, each value by its type.
// Offers to open the file when done; any failure is told to the user.
void exportar_excel2(db::Query& Q_Registro, const QString& caminho);

// The older export: the first NumeroTotalColunas fields (0: all), values
// typed by how their text reads, columns as wide as their texts.
void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);

} // namespace framework
