/*
 * Turns amounts and dates into display text, with two decimals and day-first dates; a missing
 * amount or invalid date gives an empty string.
 */
#include "overview/Valores.h"

#include "db/DisplayFormat.h"

namespace overview {

QString textoValor(double valor) {
    return db::formatFloat(valor, QStringLiteral("###,###,###,##0.00"));
}

QString textoValor(const std::optional<double>& valor) {
    return valor ? textoValor(*valor) : QString();
}

QString textoData(const QDate& dia) {
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace overview
