#pragma once

#include <QDate>

#include <functional>

class QObject;

namespace overview {

// Opens the reconciliation window (modeless, owned by the library as its
// menu entry does) on the company's account and day, as if the clerk had
// typed them; `fechada` runs when the clerk closes it. `dono` ends the
// watch when it goes first.
void abreConciliacao(int empresa, double conta, const QDate& dia, QObject* dono,
                     const std::function<void()>& fechada);

} // namespace overview
