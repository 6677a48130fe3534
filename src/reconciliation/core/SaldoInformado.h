#pragma once

#include <QDate>

#include <optional>

namespace db {
class Database;
}

namespace reconciliation {

// The balances the bank declared for the account's statement of the day,
// as its file gave them; nothing where it gave none (a statement keyed in,
// a file without balances) or there is no statement.
struct SaldoInformado {
    std::optional<double> inicial;
    std::optional<double> final;
};
SaldoInformado saldoInformado(db::Database& database, double conta, const QDate& dia);

// The books' balance of the account at the end of the day ("Saldo Atual").
double saldoLivros(db::Database& database, double conta, const QDate& dia);

// What the bank declared less what the books hold, to the cent; nothing
// when the bank declared nothing.
std::optional<double> diferencaSaldo(const std::optional<double>& banco, double livros);

} // namespace reconciliation
