#pragma once

#include <QDate>

#include <functional>

class QWidget;

namespace overview {

// Opens a reconciliation window of `dono`'s own, modeless, on the company's
// account and day as if the clerk had typed them; `fechada` runs when the
// clerk closes it.
void abreConciliacao(int empresa, double conta, const QDate& dia, QWidget* dono,
                     const std::function<void()>& fechada);

} // namespace overview
