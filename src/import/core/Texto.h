#pragma once

#include <QCoreApplication>
#include <QString>

namespace importcore {

// The readers', checks' and commit's texts reach the clerk, so they go
// through the translations, under one context for the whole import core.
struct Texto {
    Q_DECLARE_TR_FUNCTIONS(importcore)
};

// A text of ours inside a statement: quoted for SQL, so that a translation
// with an apostrophe stays one literal.
inline QString sqlTexto(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace importcore
