#pragma once

#include <QStringList>

namespace statements {

// The translation context of the words the queries give for a statement's
// status and origin ("Aberto", "Manual"): the grids show them translated.
inline constexpr const char* palavrasDoExtrato = "statements::PalavrasDoExtrato";

// Statement texts of the statement list window. Every value is bound.

// MainTable (:DATA_INICIAL, :DATA_FINAL, :SEQUENCIAL_CONTA_CORRENTE): one row
// per statement of the account in the period, with its entry count and
// debit and credit totals.
QStringList listaSql();
// UPD_MainTable: a statement header's insert, modify and delete.
QStringList insereCabecalhoSql();
QStringList alteraCabecalhoSql();
QStringList excluiCabecalhoSql();
// Q_Empresa: the companies the user may use that have financial parameters.
QStringList empresaSql();
// Q_Conta (:sequencial_conta_corrente): the account with its bank and agency.
QStringList contaSql();
// Q_ExtratoBancario (:id_extrato_bancario): the entries of one statement
// that have a species, for the conference sheet.
QStringList itensSql();

} // namespace statements
