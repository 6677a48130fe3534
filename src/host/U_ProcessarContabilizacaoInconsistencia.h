#pragma once

#include <QDialog>

class QTableWidget;

namespace db {
class Query;
}

namespace host {

// The accounting inconsistency list the error window opens: the rows that
// the online accounting recorded, for one display.
class TF_ProcessarContabilizacaoInconsistencia : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    db::Query* Q_Inconsistencia = nullptr;
    QTableWidget* Grid = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();
};

} // namespace host
