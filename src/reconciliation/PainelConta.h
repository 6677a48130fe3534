#pragma once

#include "reconciliation/EntradaConta.h"

#include <QColor>

class QGridLayout;
class QWidget;

namespace reconciliation {

// The account rows of a window's panel, rows 0 to 3 of grid: "Empresa" with
// the company selector over empresas, "Conta Corrente" with the field, its
// lookup button and the name, "Banco" and "Agência" with code and name.
// The labels that show the account are drawn bold in corRotulos when that is
// valid (the statement list), plain otherwise.
ControlesConta criaPainelConta(QWidget& panel, QGridLayout& grid, db::Query& empresas,
                               db::Query& conta, const QColor& corRotulos = QColor());

} // namespace reconciliation
