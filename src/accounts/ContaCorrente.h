#pragma once

#include <QString>
#include <QVariant>

namespace accounts {

// The account questions of the account entry, asked of Data_Base. The typed
// number is always bound.

// Accounts of the company carrying the number, active or not.
int quantidadeContas(const QString& numero, const QVariant& empresa);
// The key of the company's account carrying the number (BuscaValor); null
// when none.
QVariant chaveConta(const QString& numero, const QVariant& empresa);

} // namespace accounts
