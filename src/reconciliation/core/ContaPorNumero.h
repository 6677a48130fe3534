#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace reconciliation {

// A current account as the windows' account entry finds it by number.
struct ContaCorrente {
    double chave = 0; // sequencial_conta_corrente
    QString numero;
    QString digito;
    QString nome;
    bool ativa = false;
    double sequencialAgencia = 0;
    QString codigoAgencia;
    QString nomeAgencia;
    QString codigoBanco; // as the windows show it ("237"); empty without a bank
    QString nomeBanco;

    // "98765-4", or the number alone without a digit.
    QString numeroComDigito() const;
};

// Accounts of the company carrying the number, active or not: what the
// account entry counts before it resolves a typed number.
int quantidadeContas(db::Database& database, const QString& numero, double empresa);
QList<ContaCorrente> contasDoNumero(db::Database& database, const QString& numero, double empresa);

// A typed number resolved without a lookup dialog: exactly one account of
// the company must carry it. Where several do, "NUMERO-DIGITO" tells them
// apart. An account that is not found, is not unique or is inactive is
// refused; the caller words the refusal.
struct ResolucaoConta {
    enum class Falha { Nenhuma, NaoEncontrada, Ambigua, Inativa };
    Falha falha = Falha::Nenhuma;
    ContaCorrente conta;         // when resolved, or the inactive one
    QList<ContaCorrente> opcoes; // the candidates of an ambiguous number
};
ResolucaoConta resolveConta(db::Database& database, const QString& numero, double empresa);

} // namespace reconciliation
