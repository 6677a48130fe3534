#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBEdit.h"
#include "statements/U_ExtratoBancario.h"

#include <QFormLayout>

namespace statements {

TF_ExtratoBancarioDetalhe::TF_ExtratoBancarioDetalhe(TF_ExtratoBancario& lista)
    : TF_DetailGrid5(&lista), m_lista(lista) {
    setObjectName(QStringLiteral("F_ExtratoBancarioDetalhe"));
    setWindowTitle(QStringLiteral("Extrato Bancário"));
    setWindowFlag(Qt::Window);
    auto* form = new QFormLayout(clientArea());
    form->setContentsMargins(10, 10, 10, 10);
    const auto text = [this, form](const char* name, const char* caption, const char* field) {
        auto* shown = new framework::DBText(clientArea());
        shown->setObjectName(QLatin1String(name));
        shown->bind(m_lista.DS_MainTable, QLatin1String(field));
        form->addRow(QString::fromUtf8(caption), shown);
        return shown;
    };
    DBText_Banco = text("DBText_Banco", "Banco", "NOME_BANCO");
    DBText_Agencia = text("DBText_Agencia", "Agência", "NOME_AGENCIA");
    DBText_Conta = text("DBText_Conta", "Conta Corrente", "NUMERO_CONTA");
    DBText_NomeConta = text("DBText_NomeConta", "Nome", "NOME_CONTA");
    DBDateEdit_DataMovimento = new framework::DBDateEdit(clientArea());
    DBDateEdit_DataMovimento->setObjectName(QStringLiteral("DBDateEdit_DataMovimento"));
    DBDateEdit_DataMovimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DBDateEdit_DataMovimento->bind(m_lista.DS_MainTable, QStringLiteral("DATA_MOVIMENTO"));
    form->addRow(QStringLiteral("Data"), DBDateEdit_DataMovimento);
    DBText_Situacao = text("DBText_Situacao", "Situação", "DESCRICAO_SITUACAO");
    FirstTabField = DBDateEdit_DataMovimento;
    // Nothing else is written with the header.
    OnCommit = [](bool) {};
    resize(460, 260);
}

// The movement date of a statement that exists is never rewritten.
void TF_ExtratoBancarioDetalhe::FormShow(QObject* sender) {
    const bool novo = MainTable && MainTable->state() == db::DataSetState::Insert;
    DBDateEdit_DataMovimento->setReadOnly(!novo);
    TF_DetailGrid5::FormShow(sender);
}

} // namespace statements
