#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "host/Errors.h"
#include "host/Services.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/core/ItemValidacao.h"

#include <QTimer>

// The checks of a cell the clerk leaves, and how a failed one shows.

namespace statements {

ContextoItem TF_ExtratoBancarioDetalhe::contexto() const {
    return ContextoItem{plano_contas_unificado, m_lista.empresaEscolhida(), situacao()};
}

int TF_ExtratoBancarioDetalhe::colunaDe(ColunaItem c) {
    switch (c) {
    case ColunaItem::Historico:
        return ColHistorico;
    case ColunaItem::Especie:
        return ColEspecie;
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
        // A refused move to another row (a click there) leaves the grid
        // on the entry the clerk must mend.
        // The mouse's release may select the clicked row after this; once
        // the event is done the entry's row is selected again.
        const int linha = Q_Item->recNo() - 1;
        const auto volta = [this, linha, coluna] {
            QAbstractItemModel& modelo = grd_Item->gridModel();
            if (linha >= 0 && linha < modelo.rowCount() && Q_Item->recNo() - 1 == linha)
                grd_Item->setCurrentIndex(modelo.index(linha, coluna));
            else
                focaColuna(coluna);
        };
        volta();
        QTimer::singleShot(0, grd_Item, volta);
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
