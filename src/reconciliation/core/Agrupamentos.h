#pragma once

#include "reconciliation/core/GroupSearch.h"

#include <QDate>
#include <QHash>

namespace db {
class Database;
} // namespace db

namespace reconciliation {

// The groups of one account and day: what the search proposes among the
// items the run left unmatched, and the groups the clerk accepts, which the
// next run honours.

// What the clerk reads of one item of a proposal.
struct ItemDoDia {
    QString documento; // as stored, trimmed; empty: none
    QDate data;        // a statement entry: the statement's day
    qint64 centavos = 0;
};

struct AgrupamentosDoDia {
    qint64 extrato = 0; // the statement; 0 when the day has none
    QDate dia;
    QList<Agrupamento> propostas;
    // The unmatched items the search looked at, by key.
    QHash<qint64, ItemDoDia> lancamentos;
    QHash<qint64, ItemDoDia> movimentos;
};

// How many days before the statement's day a book movement of the account
// may be dated and still join a group: the company's setting
// (orvex_fin.parametro_conciliacao), 0 when it has none.
int diasAgrupamento(db::Database& database, double conta);

// Proposals among the statement's entries and the candidate movements that
// the run's rounds leave unpaired, with the movements of the earlier days
// diasAgrupamento allows (items of accepted groups are left out).
AgrupamentosDoDia agrupamentosSugeridos(db::Database& database, double conta, const QDate& dia);

// Stores one alternative of a proposal (`membros`, the keys of the other
// side) as an accepted group of the statement. Refused, with the reason,
// when the statement is gone or reconciled, or when another clerk accepted
// a group with one of its items meanwhile; empty when stored.
QString aceitaAgrupamento(db::Database& database, qint64 extrato, const Agrupamento& proposta,
                          const QList<qint64>& membros);

// The statement's accepted groups of the account and day, one line each:
// "Extrato 9001 = Movimentos 9001 + 9002 + 9003 (150,00)".
QStringList agrupamentosAceitos(db::Database& database, double conta, const QDate& dia);
// The same with each group's key, which desfazAgrupamento takes.
struct AgrupamentoAceito {
    qint64 id = 0;
    QString texto;
};
QList<AgrupamentoAceito> gruposAceitos(db::Database& database, double conta, const QDate& dia);

// Accepts every proposal an unattended run may accept alone; how many were
// stored (a refused one is skipped).
int aceitaAgrupamentosUnicos(db::Database& database, const AgrupamentosDoDia& dia);

} // namespace reconciliation
