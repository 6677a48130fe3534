#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
} // namespace db

namespace reconciliation {

struct Agrupamento;

// The fee movement of an accepted group, booked through the host's
// routine (inclui_movimento) on the statement's day and account, with the
// rule's history and the bank line's document, and kept as the module
// created it. Inside the caller's transaction; its key.
qint64 lancaTaxa(db::Database& database, qint64 extrato, qint64 grupo, const Agrupamento& proposta,
                 qsizetype alternativa);

// What an undo did not do: the refusal of the whole, or the fee movements
// it left, one warning each.
struct Desfeito {
    QString recusa;
    QStringList avisos;
};

// Undoes the day's reconciliation (desfazer_conciliacao) and takes back the
// fee movements the module booked for it. A fee movement the ERP has since
// changed or reconciled elsewhere stays, with a warning.
Desfeito desfazConciliacao(db::Database& database, qint64 extrato);

// Deletes a statement not reconciled (exclui_extrato_bancario) and takes
// back the fee movements the module booked for its groups, as
// desfazConciliacao does.
Desfeito excluiExtrato(db::Database& database, qint64 extrato);

// Forgets one accepted group of a statement not reconciled, and takes back
// its fee movement as desfazConciliacao does. Refused when the statement is
// reconciled or the group is gone.
Desfeito desfazAgrupamento(db::Database& database, qint64 extrato, qint64 grupo);

} // namespace reconciliation
