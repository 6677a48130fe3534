/*
 * Cleans a database error text line by line. Lines that carry only context are dropped whole; the
 * others lose their severity prefix, the driver's phrase and the SQLSTATE.
 */
#include "hostdb/ErrorText.h"

#include <QRegularExpression>
#include <QStringList>

namespace hostdb {

QString withoutDriverNoise(const QString& text) {
    static const QRegularExpression noiseLine(QStringLiteral(
        R"(^\s*(CONTEXT:|DETAIL:|HINT:|QUERY:|STATEMENT:|LINE \d+:|PL/pgSQL function|SQL statement|SQL function|\^\s*$))"));
    static const QRegularExpression prefix(QStringLiteral(R"(^\s*(ERROR|FATAL):\s*)"));
    static const QRegularExpression driver(QStringLiteral(
        R"(\s*(QPSQL: |QSQLITE: )?(Unable to [A-Za-z ]+|Parameter count mismatch)$)"));
    static const QRegularExpression sqlState(QStringLiteral(R"(\s*\([0-9A-Z]{5}\)$)"));
    QStringList kept;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (noiseLine.match(line).hasMatch())
            continue;
        line.remove(prefix);
        // The driver's phrase goes before the SQLSTATE because both patterns are tied to the
        // line's end: "x (23505) QPSQL: Unable to create query" becomes "x (23505)", then "x".
        line.remove(driver);
        line.remove(sqlState);
        line = line.trimmed();
        if (!line.isEmpty())
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace hostdb
