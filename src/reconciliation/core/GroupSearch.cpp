#include "reconciliation/core/GroupSearch.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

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

    // The subsets of the side whose sum is from `minimo` to `maximo`.
    void procura(qint64 minimo, qint64 maximo) {
        m_alternativas.clear();
        m_escolhidos.clear();
        m_passos = 0;
        m_completa = true;
        for (int tamanho = std::max(2, m_limites.minimoMembros);
             tamanho <= m_limites.maximoMembros && m_completa; ++tamanho)
            desce(0, minimo, maximo, tamanho);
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

    // The pairs in [inicio, fim) summing from `minimo` to `maximo`: for each
    // first member, the second ones in range; each is a step.
    void paresNaFaixa(qsizetype inicio, qsizetype fim, qint64 minimo, qint64 maximo) {
        const QList<qint64>& valores = m_lado.valores;
        for (qsizetype a = inicio; a + 1 < fim && m_completa; ++a) {
            if (++m_passos > m_limites.passosPorItem) {
                m_completa = false;
                return;
            }
            // The two cheapest from here on already pass it.
            if (valores[a] + valores[a + 1] > maximo)
                return;
            const auto de = valores.begin() + a + 1;
            const auto ate = valores.begin() + fim;
            const qsizetype b0 = std::lower_bound(de, ate, minimo - valores[a]) - valores.begin();
            const qsizetype b1 = std::upper_bound(de, ate, maximo - valores[a]) - valores.begin();
            for (qsizetype b = b0; b < b1 && m_completa; ++b) {
                if (++m_passos > m_limites.passosPorItem) {
                    m_completa = false;
                    return;
                }
                anota(a, b);
            }
        }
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

    // `faltam` members from `inicio` on summing from `minimo` to `maximo`.
    void desce(qsizetype inicio, qint64 minimo, qint64 maximo, int faltam) {
        if (++m_passos > m_limites.passosPorItem) {
            m_completa = false;
            return;
        }
        const QList<qint64>& valores = m_lado.valores;
        const auto comeco = valores.begin() + inicio;
        // Members worth more than what is left are out; the dearest of
        // the rest must still reach it.
        const qsizetype fim = std::upper_bound(comeco, valores.end(), maximo) - valores.begin();
        if (fim - inicio < faltam || soma(fim - faltam, fim) < minimo)
            return;
        if (faltam == 2) {
            if (minimo == maximo)
                pares(inicio, fim, maximo);
            else
                paresNaFaixa(inicio, fim, minimo, maximo);
            return;
        }
        for (qsizetype i = inicio; i + faltam <= fim && m_completa; ++i) {
            // The cheapest from here on already pass it.
            if (soma(i, i + faltam) > maximo)
                break;
            m_escolhidos.append(i);
            desce(i + 1, minimo - valores[i], maximo - valores[i], faltam - 1);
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
    QHash<qint64, qint64> valores;
    for (const ItemAgrupavel& membro : membros)
        valores.insert(membro.id, membro.centavos);
    Busca buscaCreditos(creditos, limites);
    Busca buscaDebitos(debitos, limites);
    for (const ItemAgrupavel& item : unicos) {
        if (item.centavos <= 0)
            continue;
        Busca& busca = item.credito ? buscaCreditos : buscaDebitos;
        busca.procura(item.centavos, item.centavos);
        // An exact search cut short may have missed an exact group.
        const bool exataCompleta = busca.completa();
        const bool comTaxa =
            busca.alternativas().isEmpty() && unicoNoExtrato && item.taxaMaxima > 0;
        if (comTaxa) {
            // The sales less the fee, or the payments plus the charge.
            if (item.credito)
                busca.procura(item.centavos + 1, item.centavos + item.taxaMaxima);
            else
                busca.procura(std::max<qint64>(1, item.centavos - item.taxaMaxima),
                              item.centavos - 1);
        }
        if (busca.alternativas().isEmpty())
            continue;
        Agrupamento proposta;
        proposta.unicoNoExtrato = unicoNoExtrato;
        proposta.unico = item.id;
        proposta.credito = item.credito;
        proposta.centavos = item.centavos;
        proposta.alternativas = busca.alternativas();
        proposta.completa = busca.completa() && exataCompleta;
        if (comTaxa) {
            for (const QList<qint64>& alternativa : proposta.alternativas) {
                qint64 soma = 0;
                for (qint64 membro : alternativa)
                    soma += valores.value(membro);
                proposta.taxas.append(std::abs(soma - item.centavos));
            }
        }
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
