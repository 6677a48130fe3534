#pragma once

#include "db/Direitos.h"
#include "framework/windows/C_Form5.h"
#include "import/core/HistoryRules.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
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

namespace rules {

// "Regras de Histórico do Extrato": a bank's conversion rules in a list,
// the chosen one in the fields below it to change, a new one typed there,
// deactivation in place of removal, and a trial of the rules on a file
// that imports nothing.
class TF_RegrasHistorico : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_RegrasHistorico(QWidget* parent = nullptr);

    // Shows the rules of `banco` (nothing chosen when null).
    void setBanco(const QVariant& banco);

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Desativa = nullptr;
    QToolButton* B_Testar = nullptr;
    db::Query* Q_Banco = nullptr;
    framework::KeyLookupComboBox* cb_Banco = nullptr;
    QTableWidget* grd_Regras = nullptr;
    QLineEdit* edt_Texto = nullptr;
    QComboBox* cb_Forma = nullptr;
    QLineEdit* edt_HistoricoCredito = nullptr;
    QLineEdit* edt_HistoricoDebito = nullptr;
    QToolButton* b_PesquisaCredito = nullptr;
    QToolButton* b_PesquisaDebito = nullptr;
    QLabel* lbl_DescricaoCredito = nullptr;
    QLabel* lbl_DescricaoDebito = nullptr;
    QCheckBox* chk_EmUso = nullptr;
    QLabel* lbl_Teste = nullptr;
    QLabel* lbl_Perfil = nullptr; // the bank's history columns, when its own
    QTableWidget* grd_Teste = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    qint64 banco() const;
    void carrega(); // the bank's rules again, the editor emptied
    void mostraRegra(int row);
    void habilita();
    void B_NovoClick();
    void B_GravaClick();
    void B_DesativaClick();
    void B_TestarClick();
    void pesquisaHistorico(QLineEdit& edit);
    void descreve(QLineEdit& edit, QLabel& label);
    importcore::HistoryRule regraDigitada() const; // RuleRefused for a code no number

    db::Database& dataBase() const; // Data_Base, as the bank list
    db::Direitos m_direitos;
    QList<importcore::HistoryRule> m_regras;
    int m_atual = -1; // the rule in the editor; -1 for a new one
};

// Runs the rules window modally on the rules of `banco` (a bank code as
// text or number; none when empty): the statement list that opens it may
// itself be modal, and would shut out a modeless window.
void mostraRegras(const QVariant& banco);

} // namespace rules
