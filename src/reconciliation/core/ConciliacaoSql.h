#pragma once

#include <QStringList>

namespace reconciliation {

// Statement texts of the reconciliation window and of its widget-free run,
// one text for both backends. Values always travel as bound parameters.

// Q_Empresa: the companies the user may see, shown as "( 01) Name".
QStringList empresaSql();
// Q_Conta (:sequencial_conta_corrente): account, agency and bank of an
// active account.
QStringList contaSql();
// Q_LogConciliacao: the divergences this connection's last run left.
QStringList logConciliacaoSql();
// Q_Conciliacao (:sq, :data): the reconciliation run.
QStringList conciliacaoSql();

// Accounts of a company (:CODIGO_EMPRESA) carrying a number (:CONTA),
// active or not; one row, QTDE.
QStringList contagemContaSql();
// The accounts that count counts (:CONTA in :CODIGO_EMPRESA), with digit,
// name, active flag, agency and bank, ordered by key.
QStringList contasDoNumeroSql();
// Status of the statement of an account (:conta) and day (:data).
QStringList situacaoSql();
// Statements of the account (:sequencial_conta_corrente) before the day
// (:data_movimento), from the configured start date on, not reconciled; one
// row, EXTRATOSNAOCONCIADOS.
QStringList extratosNaoConciliadosSql();

// The account lookup's list: active accounts of the company; restricted
// to the number in the parameter :NUMERO_CONTA when `numeroInformado`.
QString pesquisaContaSql(int empresa, bool numeroInformado);
// The parameter pesquisaContaSql restricts by.
inline constexpr const char* pesquisaContaParametro = "NUMERO_CONTA";

} // namespace reconciliation
