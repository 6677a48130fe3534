#pragma once

#include "framework/windows/C_Consult_Form5.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace framework {

// The export dialog: a report's rows to a spreadsheet or the report to a
// PDF file, at a path the user gives.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);

    QComboBox* cxComboFormaExportar = nullptr; // "Excel" or "PDF"
    QLineEdit* caminho = nullptr;
    QToolButton* b_arquivo = nullptr;

    // Set by the caller.
    db::Query* Q_Registro = nullptr;       // rows for the spreadsheet
    report::Report* ppRelatorio = nullptr; // report for the PDF file
    int NumeroTotalColunas = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void B_LocalizaClick() override; // "&Salvar"

private:
    void b_arquivoClick();
};

} // namespace framework
