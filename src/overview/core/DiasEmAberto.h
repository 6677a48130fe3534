#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace overview {

// "Conciliar dias em aberto": each account's open days, oldest first, run
// through the reconciliation the window and the command line run.

// The account's statements not reconciled, from the reconciliation start
// date on, oldest first.
QList<QDate> diasEmAberto(db::Database& database, double conta);

struct ResultadoDiasEmAberto {
    double conta = 0;
    int conciliados = 0;
    QDate parouEm;    // the day the account stopped at; null when none did
    QString situacao; // that day's status at the end ("D" when divergent)
    QString mensagem; // the reconciliation's refusal, when it refused
};

// Told each day before it runs (done of total); false stops the whole run
// before that day.
using Andamento = std::function<bool(int feitos, int total)>;

// Runs every open day of each account in turn, stopping an account at its
// first day that does not end reconciled. Each day commits on its own, so a
// stop keeps what ran before it.
QList<ResultadoDiasEmAberto> conciliaDiasEmAberto(db::Database& database,
                                                  const QList<double>& contas,
                                                  const Andamento& andamento = {});

} // namespace overview
