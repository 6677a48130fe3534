#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "host/Errors.h"
#include "host/Services.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/core/ItemValidacao.h"

// The checks of a cell the clerk leaves, and how a failed one shows.

namespace statements {

ContextoItem TF_ExtratoBancarioDetalhe::contexto() const {
    return ContextoItem{plano_contas_unificado, m_lista.empresaEscolhida(), situacao()};
}

int TF_ExtratoBancarioDetalhe::colunaDe(ColunaItem c) {
    switch (c) {
    case ColunaItem::Historico:
        return ColHistorico;
    case ColunaItem::Empenho:
        return ColEmpenho;
    case ColunaItem::ObjetoCusto:
        return ColObjetoCusto;
    case ColunaItem::Cliente:
        return ColCliente;
    case ColunaItem::Valor:
        return ColValor;
    case ColunaItem::Nenhuma:
        break;
    }
    return -1;
}

// A failed check: its message, the focus back where it says, and the
// action stops without further message.
void TF_ExtratoBancarioDetalhe::recusa(const FalhaItem& falha) {
    if (!falha.texto.isEmpty()) {
        host::Message m;
        m.icon = falha.gravidade == Gravidade::Aviso ? host::Icon::Warning : host::Icon::Error;
        m.text = falha.texto;
        host::services().messages().show(m);
    }
    if (const int coluna = colunaDe(falha.foco); coluna >= 0) {
        grd_Item->setFocus(Qt::OtherFocusReason);
        focaColuna(coluna);
    }
    throw host::Abort();
}

void TF_ExtratoBancarioDetalhe::saidaDeColuna(int coluna, const QString& valorAoEntrar) {
    if (coluna < 0 || !grd_Item->gridModel().columnEditable(coluna))
        return;
    // The account and cost-object checks run only on a cell that was typed
    // into; moving across it costs the clerk nothing.
    const bool alterado =
        Q_Item->fieldByName(grd_Item->column(coluna).field).asString() != valorAoEntrar;
    Verificacao r;
    switch (coluna) {
    case ColHistorico:
        r = saidaHistorico(*Q_Item, contexto());
        break;
    case ColEmpenho:
        if (alterado)
            r = saidaEmpenho(*Q_Item);
        break;
    case ColObjetoCusto:
        if (alterado)
            r = saidaObjetoCusto(*Q_Item, contexto());
        break;
    case ColCliente:
        r = saidaCliente(*Q_Item);
        if (!r)
            m_permiteInserir = true;
        break;
    default:
        break;
    }
    if (r)
        recusa(*r);
}

} // namespace statements
