/*
 * Opens the lookup that belongs to an entry column and writes the chosen key into the entry being
 * edited. Each supported column builds its statement, shows the shared lookup window, stores the
 * result and names the column to go to next. A null result means that nothing was chosen, and the
 * entry then stays as it was. The lookup window is global and may not exist, which is reported as
 * an error.
 */
#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "host/Errors.h"
#include "host/U_Funcoes.h"
#include "statements/ItemLookups.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/core/ItemChecks.h"
#include "statements/core/ItemValidacao.h"

// The lookups of the entry columns, from the cell's button or F3.

namespace statements {

void TF_ExtratoBancarioDetalhe::abrePesquisa(int coluna) {
    // A locked cell or an entry that is not being edited makes the request end silently, so the
    // lookup cannot get round the column locks.
    if (!editandoItem() || !grd_Item->gridModel().columnEditable(coluna))
        return;
    if (!framework::F_PesquisaGlobal5)
        throw host::Error(tr("Pesquisa indisponível!"));
    framework::TF_PesquisaGlobal5& pesquisa = *framework::F_PesquisaGlobal5;
    db::Query& q = *Q_Item;
    const auto abre = [&pesquisa](const QString& sql, int resultado, int padrao, int operador) {
        return pesquisa.Open(sql, resultado, padrao, operador, framework::pgWordSearch);
    };
    const auto campo = [&q](const char* name) -> db::Field& {
        return q.fieldByName(QLatin1String(name));
    };
    QVariant valor;
    int proxima = -1;
    switch (coluna) {
    case ColHistorico: {
        const QString s = situacao();
        // The history may be chosen while the statement is open ("A") or divergent ("D"); a
        // reconciled one opens no lookup.
        if (s != QLatin1String("A") && s != QLatin1String("D"))
            return;
        valor = abre(pesquisaHistoricoSql(), 1, 2, 3);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), valor.toDouble());
        // The description is fetched by the chosen code and stored beside it. PreencheHistorico
        // comes last because it works on the entry with the new code already in place.
        q.setFieldValue(QStringLiteral("DESCRICAO"),
                        host::BuscaValor(QStringLiteral("ORVEX_FIN.HISTORICO_BANCARIO"),
                                         QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(),
                                         valor));
        PreencheHistorico();
        proxima = ColDocumento;
        break;
    }
    case ColEspecie: {
        const ConfiguracaoHistorico h = leHistorico(campo("CODIGO_HISTORICO_BANCARIO").value());
        // The kind can be changed only if the entry's history exists and allows it. Otherwise the
        // column is locked now, so later requests stop at the first test.
        if (!h.existe || h.permiteAlterarEspecie != 1) {
            grd_Item->setColumnReadOnly(ColEspecie, true);
            return;
        }
        if (origemAtual() == QLatin1String("A"))
            return;
        valor = abre(pesquisaEspecieSql(), 1, 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), valor.toString());
        proxima = ColValor;
        break;
    }
    case ColEmpenho: {
        const int empresa = m_lista.empresaEscolhida();
        valor = abre(pesquisaEmpenhoSql(plano_contas_unificado == 1, empresa), 1, 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_EMPENHO"), valor);
        proxima = ColObjetoCusto;
        break;
    }
    case ColObjetoCusto: {
        const bool temConta = !campo("CODIGO_EMPENHO").isNull();
        const qint64 conta = contaComoInteiro(campo("CODIGO_EMPENHO").asString());
        qint64 tabelaDeRateio = 0;
        // The cost table limits the list only with a unified chart and an account whose
        // possuiObjetoCusto is above 1. With a value of 1, for example, tabelaDeRateio stays 0 and
        // the list is not narrowed by the account.
        if (temConta) {
            const DadosConta dados = leConta(conta, contexto().empresa);
            if (plano_contas_unificado == 1 && dados.possuiObjetoCusto > 1)
                tabelaDeRateio = dados.codigoContaContabil;
        }
        valor =
            abre(pesquisaObjetoCustoSql(temConta, plano_contas_unificado, conta, tabelaDeRateio), 1,
                 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), valor);
        proxima = ColCliente;
        break;
    }
    case ColCliente:
        // The client statement returns the name first and the code second, so the result is taken
        // from column 2, where the other lookups take column 1.
        valor = abre(pesquisaClienteSql(), 2, 1, 1);
        if (valor.isNull())
            return;
        q.setFieldValue(QStringLiteral("CODIGO_CLIENTE"), valor);
        // This is the last column: no next cell is focused, and a following insert is allowed, as
        // after leaving the cell by hand.
        m_permiteInserir = true;
        return;
    default:
        return;
    }
    grd_Item->setFocus(Qt::OtherFocusReason);
    focaColuna(proxima);
}

void TF_ExtratoBancarioDetalhe::PreencheHistorico() {
    preencheHistorico(*Q_Item);
}

} // namespace statements
