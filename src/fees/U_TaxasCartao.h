#pragma once

#include "db/Direitos.h"
#include "framework/windows/C_Form5.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QList>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace db {
class Database;
class Query;
} // namespace db

namespace framework {
class KeyLookupComboBox;
}

namespace fees {

// "Taxas de Cartão": an account's card fee rules in a list, the chosen one
// in the fields below it to change, a new one typed there: the acquirer,
// the history of its settlement lines (exact or prefix), the largest fee
// (a percentage of the gross and, optionally, an amount) and the bank
// history the fee is booked with.
class TF_TaxasCartao : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_TaxasCartao(QWidget* parent = nullptr);

    // Shows the rules of the account (nothing chosen when null).
    void setConta(const QVariant& conta);

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Exclui = nullptr;
    db::Query* Q_Contas = nullptr;
    db::Query* Q_Historicos = nullptr;
    framework::KeyLookupComboBox* cb_Conta = nullptr;
    QTableWidget* grd_Taxas = nullptr;
    QLineEdit* edt_Adquirente = nullptr;
    QLineEdit* edt_Texto = nullptr;
    QComboBox* cb_Forma = nullptr;
    QDoubleSpinBox* edt_Percentual = nullptr;
    QDoubleSpinBox* edt_ValorMaximo = nullptr; // 0: no amount
    framework::KeyLookupComboBox* cb_Historico = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void carrega(); // the account's rules again, the editor emptied
    void mostraTaxa(int row);
    void habilita();
    void B_NovoClick();
    void B_GravaClick();
    void B_ExcluiClick();

    db::Database& dataBase() const;
    db::Direitos m_direitos;
    QList<reconciliation::RegraTaxa> m_taxas;
    int m_atual = -1; // the rule in the editor; -1 for a new one
};

// The window as the reconciliation window opens it, on its account.
void mostraTaxas(const QVariant& conta);

} // namespace fees
