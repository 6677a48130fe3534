#pragma once

#include <QCoreApplication>
#include <QString>

namespace orvexcli {

// The program's own texts, translated under one context; the Portuguese
// text is the source.
inline QString tr(const char* text) {
    return QCoreApplication::translate("orvex-conciliacao", text);
}

// A fixed message of the module (a reader's, a check's, the reconciliation's)
// in the user's language when the translation knows it; otherwise as the
// module words it.
inline QString trModule(const QString& message) {
    return QCoreApplication::translate("modulo", message.toUtf8().constData());
}

} // namespace orvexcli
