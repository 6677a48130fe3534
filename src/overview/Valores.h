#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace overview {

// The overview's figures as the reconciliation window shows them.
QString textoValor(double valor);
QString textoValor(const std::optional<double>& valor); // empty when none
QString textoData(const QDate& dia);                    // empty when null

} // namespace overview
