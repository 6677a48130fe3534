#pragma once

#include <QList>
#include <QtGlobal>

namespace reconciliation {

// One unmatched item of a side (statement entry or book movement) as the
// groups search sees it: its key, its direction and its value in cents.
struct ItemAgrupavel {
    qint64 id = 0;
    bool credito = false;
    qint64 centavos = 0;
};

// One item of one side equal to the sum of several items of the other side.
// Several subsets with that sum are alternatives: the search never chooses.
struct Agrupamento {
    bool unicoNoExtrato = true; // the single item is a statement entry
    qint64 unico = 0;           // its key
    bool credito = false;
    qint64 centavos = 0;
    QList<QList<qint64>> alternativas; // member keys, each in ascending order
    // The search looked at every subset: false when it stopped at a bound,
    // so there may be alternatives it did not list.
    bool completa = true;
    // No other proposal shares its single item or a member.
    bool isolado = true;

    // What an unattended run may accept: one subset, found by a search that
    // looked at all of them, and nothing another proposal also wants.
    bool aceitavelSozinho() const { return completa && isolado && alternativas.size() == 1; }
};

// Finds, among one day's unmatched items, each item of one side equal to the
// sum of `minimoMembros` to `maximoMembros` items of the other side, same
// direction, exact to the cent. Sorted values prune the subsets whose sums
// cannot reach the target; the last two members come from both ends of the
// values at once. Each item gets a bounded number of steps.
class GroupSearch {
public:
    struct Limites {
        int minimoMembros = 2; // never fewer than two
        int maximoMembros = 6;
        int maximoAlternativas = 10;
        // Subsets tried per single item before the search gives up on it.
        qint64 passosPorItem = 20000;
    };

    GroupSearch() = default;
    explicit GroupSearch(const Limites& limites) : m_limites(limites) {}

    // Proposals for statement entries made of movements first, then for
    // movements made of entries; each in the order of its side's list.
    QList<Agrupamento> busca(const QList<ItemAgrupavel>& extrato,
                             const QList<ItemAgrupavel>& movimentos) const;

private:
    Limites m_limites;
};

} // namespace reconciliation
