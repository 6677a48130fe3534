#pragma once

#include "overview/core/Feriados.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace overview {

// What the morning overview shows, read without widgets: one row per active
// account of the company and, for the account chosen, its days.

struct Periodo {
    QDate inicio;
    QDate fim;
};

// The month of the day, from its first to its last day.
Periodo mesDe(const QDate& dia);

struct LinhaPainel {
    double conta = 0;
    QString numero; // with its digit, as "12345-6"
    QString nome;
    QString banco;
    QString nomeBanco;
    QString agencia;
    QString nomeAgencia;
    QDate ultimoExtrato;    // the latest day with a statement
    QDate ultimoConciliado; // the latest reconciled day
    int abertos = 0;        // open statements of the period
    int divergentes = 0;    // divergent statements of the period
    // Business days with no statement after the last reconciled day (or
    // from the reconciliation start date) up to yesterday.
    QList<QDate> diasSemExtrato;
    QDate diaSaldoBanco; // the latest day the bank declared a closing for
    std::optional<double> saldoBanco;
    double saldoLivros = 0; // the books' at the end of that day (else yesterday)
    std::optional<double> diferenca;

    // The row's status as the statement list colours it: "D" with any
    // divergent day, "A" with any open or missing one, else "C".
    QString situacao() const;
};

// The rows of the company's active accounts by bank and number; the
// holidays come from `calendario`, which must span the reconciliation
// start date (or the period's start) to yesterday.
QList<LinhaPainel> linhasPainel(db::Database& database, int empresa, const Periodo& periodo,
                                const QDate& ontem, const Calendario& calendario);

// The earliest day the rows look back to for missing statements.
QDate inicioDaBusca(db::Database& database, const Periodo& periodo);

struct DiaConta {
    QDate dia;
    double saldoLivros = 0;           // the books' balance at the end of the day
    std::optional<double> saldoBanco; // the bank's declared closing
    QString situacao;                 // of the day's statement; empty: none
    bool semExtrato = false;          // a business day up to yesterday without one
    QString feriado;                  // the holiday's name, when one
};

// The account's days of the period up to today.
QList<DiaConta> diasConta(db::Database& database, double conta, const Periodo& periodo,
                          const QDate& ontem, const Calendario& calendario);

} // namespace overview
