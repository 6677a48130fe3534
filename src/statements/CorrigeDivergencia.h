#pragma once

#include <QDate>
#include <QVariant>

namespace statements {

// A divergence of a reconciliation run, as the statement editor needs it:
// the company and account on screen, the day, and the clicked row's
// statement-side history code (null when the row has none).
struct Divergencia {
    QVariant empresa;
    QVariant contaCorrente; // SEQUENCIAL_CONTA_CORRENTE
    QDate dia;
    QVariant historicoExtrato; // CODIGO_HISTORICO_EXTRATO
};

// The statement editor, in reconciliation mode, on that account and day,
// showing only the entries of the divergence's history code. The statement
// list window carries the editor's header and is never shown. A divergence
// without a history code is told to the user.
void corrigeDivergencia(const Divergencia& divergencia);

} // namespace statements
