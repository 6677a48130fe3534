#pragma once

#include "db/Direitos.h"
#include "overview/core/Feriados.h"

#include <QDialog>
#include <QList>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace overview {

// "Feriados": a year's national holidays, as computed, and the company's
// own, which the clerk adds and removes as the rights allow.
class TF_Feriados : public QDialog {
    Q_OBJECT
public:
    TF_Feriados(int empresa, int ano, const db::Direitos& direitos, QWidget* parent = nullptr);

    QSpinBox* sp_Ano = nullptr;
    QTableWidget* grd_Feriados = nullptr;
    QDateEdit* edt_Data = nullptr;
    QLineEdit* edt_Nome = nullptr;
    QPushButton* B_Incluir = nullptr;
    QPushButton* B_Excluir = nullptr;
    QPushButton* B_Fechar = nullptr;

    const QList<Feriado>& feriados() const { return m_feriados; }

private:
    void carrega();
    void habilita();
    void B_IncluirClick();
    void B_ExcluirClick();

    int m_empresa;
    db::Direitos m_direitos;
    QList<Feriado> m_feriados;
};

} // namespace overview
