#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace reconciliation {

// One unmatched item of a side (statement entry or book movement) as the
// groups search sees it: its key, its direction and its value in cents.
struct ItemAgrupavel {
    qint64 id = 0;
    bool credito = false;
    qint64 centavos = 0;
    // The largest fee a group may leave on it, in cents; 0: exact sums only.
    qint64 taxaMaxima = 0;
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
    // A group that leaves a fee: per alternative, the fee in cents, the
    // difference between its members' sum (the gross) and the single item
    // (the net). Empty for exact groups.
    QList<qint64> taxas;
    // The account's fee rule that allows it, and its acquirer.
    qint64 regraTaxa = 0;
    QString adquirente;

    bool comTaxa() const { return !taxas.isEmpty(); }
    // The members' sum of an alternative: a card settlement credits the
    // sales less the fee; a batch debit takes the payments plus the charge.
    qint64 bruto(qsizetype alternativa) const {
        return comTaxa() ? centavos + (credito ? 1 : -1) * taxas[alternativa] : centavos;
    }

    // What an unattended run may accept: one subset, found by a search that
    // looked at all of them, and nothing another proposal also wants.
    bool aceitavelSozinho() const { return completa && isolado && alternativas.size() == 1; }
};

// Finds, among one day's unmatched items, each item of one side equal to the
// sum of `minimoMembros` to `maximoMembros` items of the other side, same
// direction, exact to the cent. A statement entry with a fee allowance and
// no exact group gets the groups that differ from it by a fee up to the
// allowance instead: larger for a credit, smaller for a debit. Sorted values prune the subsets
// whose sums cannot reach the target; the last two members come from both ends of the values at
// once. Each item gets a bounded number of steps.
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
