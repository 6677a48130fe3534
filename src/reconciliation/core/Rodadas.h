#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace reconciliation {

// One statement entry or book movement as the run's rounds compare it. An
// empty direction, a missing value or history never pairs where the round
// needs it.
struct LinhaConciliavel {
    qint64 id = 0;
    QString tipo;                    // "D" or "C"
    std::optional<qint64> centavos;  // the value in cents
    QString documento;               // as documentoComparado gives it; empty: none
    std::optional<qint64> historico; // the bank history code
};

// A document as the rounds compare it: trimmed, in upper case, and a number
// without its leading zeros ("000123" is "123").
QString documentoComparado(const QString& documento);

// Which lines the rounds pair, per line of each side; a pair of one document
// with another value counts as paired, since it is a divergence of its own.
struct Pareamento {
    QVector<bool> extrato;
    QVector<bool> movimentos;
};

// The four rounds of the reconciliation run over the statement's entries (in
// key order) and the candidate movements (in date, then key order): in each
// round the k-th free entry of a key takes the k-th free movement of it.
Pareamento pareiaNasRodadas(const QVector<LinhaConciliavel>& extrato,
                            const QVector<LinhaConciliavel>& movimentos);

} // namespace reconciliation
