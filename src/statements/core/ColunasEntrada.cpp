/*
 * Works out which entry grid columns are read-only from the entry's history, its origin and the
 * state of its statement. Both public functions change a copy of the current flags and return it,
 * so a column that no rule touches keeps its lock. In colunasDaEntrada the later rule wins:
 * history first, then reconciliation, then the lock of imported statements.
 */
#include "statements/core/ColunasEntrada.h"

#include <initializer_list>

namespace statements {

namespace {

void fixa(SomenteLeitura& colunas, std::initializer_list<ColunaEntrada> quais, bool valor) {
    for (ColunaEntrada c : quais)
        colunas[c] = valor;
}

// What the history lets the clerk change; the origin then decides the
// amounts, species included.
void peloHistorico(SomenteLeitura& c, const ConfiguracaoHistorico& h, bool automatico) {
    // With both settings at 0, ColEmpenho and ColObjetoCusto stay locked even when their own
    // permission is 1.
    const bool movimento = h.gerarMovimento == 1 || h.geraCreditoIndefinido == 1;
    c[ColEspecie] = !(h.existe && h.permiteAlterarEspecie == 1);
    c[ColEmpenho] = !(h.existe && movimento && h.permiteAlterarEmpenho == 1);
    c[ColObjetoCusto] = !(h.existe && movimento && h.permiteAlterarObjetoCusto == 1);
    c[ColCliente] = !(h.existe && h.geraCreditoIndefinido == 1);
    c[ColHistorico] = false;
    fixa(c, {ColDocumento, ColEspecie, ColValor}, automatico);
}

} // namespace

SomenteLeitura colunasAoAbrir(SomenteLeitura c, bool automatico) {
    c[ColHistorico] = false;
    fixa(c, {ColDocumento, ColEspecie, ColValor, ColEmpenho, ColObjetoCusto}, automatico);
    c[ColDescricao] = true;
    return c;
}

SomenteLeitura colunasDaEntrada(SomenteLeitura c, const SituacaoEntrada& e) {
    using Historico = SituacaoEntrada::Historico;
    if (e.historico != Historico::Nenhum) {
        if (e.historico == Historico::Lido)
            peloHistorico(c, e.configuracao, e.automatico);
        else
            // Unreadable settings lock what they would have opened.
            fixa(c, {ColEspecie, ColEmpenho, ColObjetoCusto, ColCliente}, true);
        // Replaces the history's answer: a manual entry of an unreconciled statement has
        // ColEmpenho open whatever the permission.
        if (e.conciliacao) {
            c[ColHistorico] = e.conciliado;
            fixa(c, {ColDocumento, ColEspecie, ColValor, ColEmpenho, ColObjetoCusto},
                 e.conciliado || e.automatico);
        }
    }
    if (e.bloqueioImportado)
        fixa(c, {ColHistorico, ColDescricao}, true);
    return c;
}

} // namespace statements
