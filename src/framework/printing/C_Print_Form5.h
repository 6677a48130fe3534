#pragma once

#include "framework/windows/C_Form5.h"

#include <functional>

class QToolButton;

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace framework {

// Base of the report-options windows: "&Visualiza" and "&Imprime" run the
// derived window's handlers, guarded so that a click while a report is
// being produced is ignored; the exports of a report's data.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr; // hidden
    QToolButton* B_Envia = nullptr;    // hidden
    QToolButton* B_Sair = nullptr;

    // The derived window's click handlers of B_Visualiza and B_Imprime,
    // called with the button as sender.
    std::function<void(QObject* sender)> EventoVisualizaFilho;
    std::function<void(QObject* sender)> EventoImprimeFilho;
    bool BotaoClicado = false; // a report button's work is running

    // Shows the report in a preview window of its own.
    void Preview(QObject* sender, report::Report& report);
    // The export dialog over the query's rows and the report.
    void exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio,
                            int NumeroTotalColunas);
    void exportar_excel2(db::Query& Q_Registro, const QString& caminho);
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);

protected:
    void changeEvent(QEvent* event) override;
    virtual void B_SairClick();

private:
    void retranslate();
    void reportButtonClick(QToolButton* button, const std::function<void(QObject*)>& handler);
};

} // namespace framework
