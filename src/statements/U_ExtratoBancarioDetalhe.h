#pragma once

#include "framework/windows/C_DetailGrid5.h"

namespace framework {
class DBDateEdit;
class DBText;
} // namespace framework

namespace statements {

class TF_ExtratoBancario;

// The statement editor over the list window's MainTable: the header of one
// statement, written by the base's save inside a transaction.
class TF_ExtratoBancarioDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioDetalhe(TF_ExtratoBancario& lista);

    framework::DBDateEdit* DBDateEdit_DataMovimento = nullptr;
    framework::DBText* DBText_Conta = nullptr;
    framework::DBText* DBText_NomeConta = nullptr;
    framework::DBText* DBText_Banco = nullptr;
    framework::DBText* DBText_Agencia = nullptr;
    framework::DBText* DBText_Situacao = nullptr;

protected:
    void FormShow(QObject* sender) override;

private:
    TF_ExtratoBancario& m_lista;
};

} // namespace statements
