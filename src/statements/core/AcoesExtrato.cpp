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
    // An import adds only what the account lacks: a file can come in
    // whatever the period shows; the button undoes the import of a row
    // that can be undone.
    const bool desfaz = importado && !conciliado;
    acoes.importacao = desfaz ? ModoImportacao::DesfazImportacao : ModoImportacao::Importa;
    acoes.importar = linha.temBanco && (desfaz ? linha.podeExcluir : linha.podeIncluir);
    return acoes;
}

} // namespace statements
