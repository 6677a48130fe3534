#include "reconciliation/core/GroupSearch.h"

#include <QHash>

#include <algorithm>

namespace reconciliation {

namespace {

// The members of one direction, ascending by value (then by key, so the
// alternatives come out in a stable order).
struct Lado {
    QList<qint64> valores;
    QList<qint64> ids;
};

Lado ladoDe(const QList<ItemAgrupavel>& itens, bool credito) {
    QList<ItemAgrupavel> escolhidos;
    for (const ItemAgrupavel& item : itens) {
        if (item.credito == credito && item.centavos > 0)
            escolhidos.append(item);
    }
    std::sort(escolhidos.begin(), escolhidos.end(),
              [](const ItemAgrupavel& a, const ItemAgrupavel& b) {
                  return a.centavos != b.centavos ? a.centavos < b.centavos : a.id < b.id;
              });
    Lado lado;
    for (const ItemAgrupavel& item : escolhidos) {
        lado.valores.append(item.centavos);
        lado.ids.append(item.id);
    }
    return lado;
}

// Depth-first over the subsets of each size in turn, smaller first, in
// index order, so each subset is met once. The values ascend: the cheapest
// and the dearest members still free bound what a branch can reach.
class Busca {
public:
    Busca(const Lado& lado, const GroupSearch::Limites& limites)
        : m_lado(lado), m_limites(limites) {
        m_acumulado.append(0);
        for (qint64 valor : lado.valores)
            m_acumulado.append(m_acumulado.last() + valor);
    }

    // The subsets of the side summing to `alvo`.
    void procura(qint64 alvo) {
        m_alternativas.clear();
        m_escolhidos.clear();
        m_passos = 0;
        m_completa = true;
        for (int tamanho = std::max(2, m_limites.minimoMembros);
             tamanho <= m_limites.maximoMembros && m_completa; ++tamanho)
            desce(0, alvo, tamanho);
    }

    const QList<QList<qint64>>& alternativas() const { return m_alternativas; }
    bool completa() const { return m_completa; }

private:
    // Sum of the values from index `de` up to, not including, `ate`.
    qint64 soma(qsizetype de, qsizetype ate) const { return m_acumulado[ate] - m_acumulado[de]; }

    // The chosen members with the last two (`penultimo` may be -1).
    void anota(qsizetype penultimo, qsizetype ultimo) {
        if (m_alternativas.size() >= m_limites.maximoAlternativas) {
            m_completa = false;
            return;
        }
        QList<qint64> membros;
        for (qsizetype indice : m_escolhidos)
            membros.append(m_lado.ids[indice]);
        if (penultimo >= 0)
            membros.append(m_lado.ids[penultimo]);
        membros.append(m_lado.ids[ultimo]);
        std::sort(membros.begin(), membros.end());
        m_alternativas.append(membros);
    }

    // The pairs in [inicio, fim) summing to `resta`, from both ends inwards;
    // each pointer move is a step.
    void pares(qsizetype inicio, qsizetype fim, qint64 resta) {
        const QList<qint64>& valores = m_lado.valores;
        qsizetype i = inicio;
        qsizetype j = fim - 1;
        while (i < j && m_completa) {
            if (++m_passos > m_limites.passosPorItem) {
                m_completa = false;
                return;
            }
            const qint64 par = valores[i] + valores[j];
            if (par < resta) {
                ++i;
            } else if (par > resta) {
                --j;
            } else if (valores[i] == valores[j]) {
                // Every two of the run between them.
                for (qsizetype a = i; a < j && m_completa; ++a) {
                    for (qsizetype b = a + 1; b <= j && m_completa; ++b)
                        anota(a, b);
                }
                return;
            } else {
                qsizetype fimI = i;
                while (valores[fimI + 1] == valores[i])
                    ++fimI;
                qsizetype inicioJ = j;
                while (valores[inicioJ - 1] == valores[j])
                    --inicioJ;
                for (qsizetype a = i; a <= fimI && m_completa; ++a) {
                    for (qsizetype b = inicioJ; b <= j && m_completa; ++b)
                        anota(a, b);
                }
                i = fimI + 1;
                j = inicioJ - 1;
            }
        }
    }

    // `faltam` members from `inicio` on summing to `resta`.
    void desce(qsizetype inicio, qint64 resta, int faltam) {
        if (++m_passos > m_limites.passosPorItem) {
            m_completa = false;
            return;
        }
        const QList<qint64>& valores = m_lado.valores;
        const auto comeco = valores.begin() + inicio;
        // Members worth more than what is left are out; the dearest of
        // the rest must still reach it.
        const qsizetype fim = std::upper_bound(comeco, valores.end(), resta) - valores.begin();
        if (fim - inicio < faltam || soma(fim - faltam, fim) < resta)
            return;
        if (faltam == 2) {
            pares(inicio, fim, resta);
            return;
        }
        for (qsizetype i = inicio; i + faltam <= fim && m_completa; ++i) {
            // The cheapest from here on already pass it.
            if (soma(i, i + faltam) > resta)
                break;
            m_escolhidos.append(i);
            desce(i + 1, resta - valores[i], faltam - 1);
            m_escolhidos.removeLast();
        }
    }

    const Lado& m_lado;
    const GroupSearch::Limites& m_limites;
    QList<qint64> m_acumulado; // m_acumulado[i]: sum of the first i values
    QList<qsizetype> m_escolhidos;
    QList<QList<qint64>> m_alternativas;
    qint64 m_passos = 0;
    bool m_completa = true;
};

void procuraLado(const QList<ItemAgrupavel>& unicos, const QList<ItemAgrupavel>& membros,
                 bool unicoNoExtrato, const GroupSearch::Limites& limites,
                 QList<Agrupamento>& propostas) {
    const Lado creditos = ladoDe(membros, true);
    const Lado debitos = ladoDe(membros, false);
    Busca buscaCreditos(creditos, limites);
    Busca buscaDebitos(debitos, limites);
    for (const ItemAgrupavel& item : unicos) {
        if (item.centavos <= 0)
            continue;
        Busca& busca = item.credito ? buscaCreditos : buscaDebitos;
        busca.procura(item.centavos);
        if (busca.alternativas().isEmpty())
            continue;
        Agrupamento proposta;
        proposta.unicoNoExtrato = unicoNoExtrato;
        proposta.unico = item.id;
        proposta.credito = item.credito;
        proposta.centavos = item.centavos;
        proposta.alternativas = busca.alternativas();
        proposta.completa = busca.completa();
        propostas.append(proposta);
    }
}

// A proposal that shares an item with another is a choice between them.
void marcaDisputas(QList<Agrupamento>& propostas) {
    // Items by side: a statement entry and a movement may share a key.
    QHash<QPair<bool, qint64>, int> usos;
    const auto itensDe = [](const Agrupamento& proposta) {
        QList<QPair<bool, qint64>> itens{{proposta.unicoNoExtrato, proposta.unico}};
        QList<qint64> membros;
        for (const QList<qint64>& alternativa : proposta.alternativas)
            membros.append(alternativa);
        std::sort(membros.begin(), membros.end());
        membros.erase(std::unique(membros.begin(), membros.end()), membros.end());
        for (qint64 membro : membros)
            itens.append({!proposta.unicoNoExtrato, membro});
        return itens;
    };
    for (const Agrupamento& proposta : propostas) {
        for (const auto& item : itensDe(proposta))
            ++usos[item];
    }
    for (Agrupamento& proposta : propostas) {
        for (const auto& item : itensDe(proposta)) {
            if (usos.value(item) > 1)
                proposta.isolado = false;
        }
    }
}

} // namespace

QList<Agrupamento> GroupSearch::busca(const QList<ItemAgrupavel>& extrato,
                                      const QList<ItemAgrupavel>& movimentos) const {
    QList<Agrupamento> propostas;
    procuraLado(extrato, movimentos, true, m_limites, propostas);
    procuraLado(movimentos, extrato, false, m_limites, propostas);
    marcaDisputas(propostas);
    return propostas;
}

} // namespace reconciliation
