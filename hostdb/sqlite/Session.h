#pragma once

#include <QString>

#include <optional>

namespace hostdb::sqlite {

// What PostgreSQL keeps per connection and SQLite cannot: one Session per
// open connection, handed to every routine registered on it.
struct Session {
    QString user;                  // the connected user, answered by usuario()
    std::optional<qint64> empresa; // current company of set_empresa/get_empresa
};

} // namespace hostdb::sqlite
