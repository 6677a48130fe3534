#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace reconciliation {

// How the window shows a statement's status (situacao): the status text,
// its colour and whether "&Conciliar" may run.
struct SituacaoExibida {
    QString texto;
    QColor cor;
    bool conciliar = false;
};

// "A", "D" and "C"; nothing for any other value, which leaves the screen as
// it was.
std::optional<SituacaoExibida> situacaoExibida(const QString& situacao);

} // namespace reconciliation
