#pragma once

#include "reconciliation/core/ContaPorNumero.h"

#include <QJsonObject>

namespace orvexcli {

// The resolved account, for both reports.
QJsonObject accountJson(const reconciliation::ContaCorrente& conta);
QString accountText(const reconciliation::ContaCorrente& conta, int empresa);

} // namespace orvexcli
