#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
} // namespace db

namespace reconciliation {

// An account's fee rule: the acquirer whose settlement lines (their
// history's description, exact or as a prefix) arrive net of its fee, how
// large the fee may be, and the bank history it is booked with.
struct RegraTaxa {
    qint64 id = 0; // 0: not stored yet
    double conta = 0;
    QString adquirente;
    QString texto;
    bool prefixo = false;
    double percentualMaximo = 0;       // of the gross, above 0 and below 100
    std::optional<double> valorMaximo; // none: only the percentage bounds it
    qint64 historico = 0;              // the fee's bank history

    // Whether a statement line of this history's description is the
    // acquirer's: trimmed, without regard to case.
    bool reconhece(const QString& descricao) const;
    // The largest fee, in cents, a settlement of `liquido` cents may leave:
    // fee / gross within the percentage, and the amount.
    qint64 taxaMaxima(qint64 liquido, bool credito) const;
};

// The account's rules, by acquirer and text.
QList<RegraTaxa> regrasTaxa(db::Database& database, double conta);
std::optional<RegraTaxa> regraTaxa(db::Database& database, qint64 id);

// The first rule that recognises the description.
const RegraTaxa* regraDaLinha(const QList<RegraTaxa>& regras, const QString& descricao);

// Stores a new rule or changes a stored one; refused with the reason
// (missing or invalid field, a history without a debit species, the same
// text twice on the account); empty when stored.
QString gravaRegraTaxa(db::Database& database, RegraTaxa& regra);
// Refused with the reason when the rule is gone; empty when removed.
QString excluiRegraTaxa(db::Database& database, qint64 id);

// The species a fee of that history is booked with: the history's own,
// which must be a debit; empty when it has none.
QString especieDaTaxa(db::Database& database, qint64 historico);

// Whether the connected user may have the module book movements.
bool podeIncluirMovimento(db::Database& database);
QString mensagemSemDireitoMovimento();

} // namespace reconciliation
