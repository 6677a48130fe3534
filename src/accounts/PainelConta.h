#pragma once

#include "accounts/EntradaConta.h"

#include <QColor>

class QGridLayout;
class QWidget;

namespace accounts {

// The account rows of a window's panel, rows 0 to 3 of grid: "Empresa" with
// the company selector over empresas, "Conta Corrente" with the field, its
// lookup button and the name, "Banco" and "Agência" with code and name.
// The labels that show the account are drawn bold in corRotulos when that is
// valid (the statement list), plain otherwise.
ControlesConta criaPainelConta(QWidget& panel, QGridLayout& grid, db::Query& empresas,
                               db::Query& conta, const QColor& corRotulos = QColor());

// The window's own names for the controls of its account rows; both windows
// publish them under the same names.
template <class Janela> void publicaControles(Janela& janela, const ControlesConta& controles) {
    janela.DBLookupComboBox1 = controles.empresa;
    janela.Edit_Conta = controles.Edit_Conta;
    janela.b_Conta = controles.b_Conta;
    janela.L_ContaCorrente = controles.L_ContaCorrente;
    janela.L_Banco = controles.L_Banco;
    janela.L_BancoDescricao = controles.L_BancoDescricao;
    janela.L_Agencia = controles.L_Agencia;
    janela.L_AgenciaDescricao = controles.L_AgenciaDescricao;
}

} // namespace accounts
