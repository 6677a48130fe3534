#pragma once

#include "framework/windows/C_Form5.h"

#include <memory>

class QToolButton;

namespace db {
class DataSource;
class Query;
} // namespace db

namespace framework {

class DBGrid;
class GridFooter;
class RelatorioInconsistencia;

// "Inconsistências Contábeis": the accounting inconsistencies the online
// accounting recorded, with a printable report. The error window creates it
// for one modal display when the list has rows, and releases it.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query* Q_Inconsistencia = nullptr;
    db::DataSource* DS_Inconsistencia = nullptr;
    DBGrid* Grid = nullptr;
    GridFooter* GridFooter1 = nullptr;
    QToolButton* B_Imprime = nullptr;
    RelatorioInconsistencia& Relatorio() { return *m_relatorio; }

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void B_ImprimeClick();
    void RelatorioBeforePrint();

private:
    std::unique_ptr<RelatorioInconsistencia> m_relatorio;
};

} // namespace framework
