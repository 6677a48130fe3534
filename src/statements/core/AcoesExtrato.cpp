#include "statements/core/AcoesExtrato.h"

namespace statements {

AcoesExtrato acoesDoExtrato(const LinhaExtrato& linha) {
    AcoesExtrato acoes;
    if (!linha.listaAberta || !linha.temLinha) {
        acoes.importar = linha.listaAberta && linha.temBanco && linha.podeIncluir;
        return acoes;
    }
    const bool conciliado = linha.situacao == QLatin1String("C");
    const bool importado = linha.origem == QLatin1String("A");
    acoes.exclui = !conciliado && linha.podeExcluir;
    acoes.registro = conciliado ? ModoRegistro::Detalhes : ModoRegistro::Altera;
    acoes.desfazConciliacao =
        (conciliado || linha.situacao == QLatin1String("D")) && linha.podeAlterar;
    acoes.importacao = importado ? ModoImportacao::DesfazImportacao : ModoImportacao::Importa;
    acoes.importar = importado && !conciliado && linha.temBanco && linha.podeExcluir;
    return acoes;
}

} // namespace statements
