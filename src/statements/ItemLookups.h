#pragma once

#include "statements/core/ItemChecks.h"

#include <QString>

namespace statements {

// Statements of the entry editor's lookups. Numbers put into them are
// numbers already (a company key, an account code converted to an integer).
QString pesquisaHistoricoSql();
QString pesquisaEspecieSql();
QString pesquisaClienteSql();
QString pesquisaEmpenhoSql(bool unificado, int empresa);
// account: the entry's account as an integer; 0 with no account.
// With a unified chart and an account of several cost objects, the list
// keeps the objects of the account's cost table (codigoContaContabil > 0).
QString pesquisaObjetoCustoSql(bool temConta, int unificado, qint64 conta,
                               qint64 codigoContaContabil = 0);

} // namespace statements
