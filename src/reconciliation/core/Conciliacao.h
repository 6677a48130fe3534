#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Database;
class Query;
} // namespace db

namespace reconciliation {

// The reconciliation of one account and day without widgets: what the
// window runs behind "&Conciliar", and what the command line runs alone.

// Its texts reach the clerk through the window and the command line alike.
struct Texto {
    Q_DECLARE_TR_FUNCTIONS(reconciliation)
};

// The refusal of the pre-check.
QString mensagemExtratosNaoConciliados();
// No statement for the account and day.
QString mensagemExtratoNaoLancado();

// The status (situacao) of the account's statement of that day; nothing
// when there is no statement.
std::optional<QString> situacaoExtrato(db::Database& database, double conta, const QDate& dia);

// "Aberto", "Divergente" or "Conciliado" for "A", "D" and "C"; empty for
// any other value.
QString textoSituacao(const QString& situacao);
// "&Conciliar" may run on "A" and "D" only.
inline bool podeConciliar(const QString& situacao) {
    return situacao == QLatin1String("A") || situacao == QLatin1String("D");
}

// Statements of the account dated before the day, from the configured
// reconciliation start date on, not reconciled: the run must wait for them.
bool haExtratosNaoConciliados(db::Database& database, double conta, const QDate& dia);

// Runs Q_Conciliacao (conciliacaoSql) for the account and day in a
// transaction: committed when the run opened it, left to the caller when
// the caller did; a failure undoes the run's own and goes on.
void executaConciliacao(db::Query& qConciliacao, double conta, const QDate& dia);

// One row of Q_LogConciliacao. A side may be empty (null).
struct Divergencia {
    QVariant historicoExtrato;
    QString descricaoHistoricoExtrato;
    QVariant valorExtrato;
    QString documentoExtrato;
    QVariant historicoMovimento;
    QString descricaoHistoricoMovimento;
    QVariant valorMovimento;
    QString documentoMovimento;
};

// The divergences of this connection's last run, in the order the
// database returns them.
QList<Divergencia> divergencias(db::Database& database);

// The whole run for one account and day, as the window does it.
struct ResultadoConciliacao {
    enum class Parada {
        Nenhuma,             // ran; situacao is the new status
        SemExtrato,          // no statement for the day: nothing run
        JaConciliado,        // the statement is reconciled already: nothing run
        ExtratosAnteriores,  // the pre-check refused: nothing written
        SituacaoDesconhecida // a status the window does not run on
    };
    Parada parada = Parada::Nenhuma;
    QString mensagem; // the refusal's text, when stopped
    QString situacao; // the statement's status at the end ("A", "D", "C", ...)
    QList<Divergencia> divergencias;
};

// Committed like executaConciliacao: inside a caller's transaction the
// run's commit is the caller's.
ResultadoConciliacao concilia(db::Database& database, double conta, const QDate& dia);

} // namespace reconciliation
