/*
 * Cuts a script into statements that can be run one at a time, and reads scripts from resources.
 * The scan goes through the text once, with every branch moving the position forward; quoted text,
 * comments and dollar-quoted bodies are copied whole, so a semicolon inside them ends nothing.
 */
#include "hostdb/Script.h"

#include "hostdb/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace hostdb {

namespace {

// The pattern knows nothing of quotes, which does no harm as only emptiness is asked: select '--'
// is reduced to select ' and still counts as a statement.
bool onlyComments(const QString& statement) {
    static const QRegularExpression comment(QStringLiteral(R"(--[^\n]*|/\*.*?\*/)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return QString(statement).remove(comment).trimmed().isEmpty();
}

} // namespace

QStringList splitStatements(const QString& script) {
    QStringList statements;
    QString current;
    qsizetype i = 0;
    const qsizetype n = script.size();
    auto take = [&](qsizetype count) {
        current += script.mid(i, count);
        i += count;
    };
    auto takeUntil = [&](const QString& end) {
        const qsizetype at = script.indexOf(end, i);
        take(at < 0 ? n - i : at - i + end.size());
    };
    static const QRegularExpression dollarTag(QStringLiteral(R"(\$[A-Za-z_]*\$)"));
    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'')) {
            take(1);
            takeUntil(QStringLiteral("'")); // '' simply reopens the next turn
        } else if (c == QLatin1Char('"')) {
            take(1);
            takeUntil(QStringLiteral("\""));
        } else if (script.mid(i, 2) == QLatin1String("--")) {
            takeUntil(QStringLiteral("\n"));
        } else if (script.mid(i, 2) == QLatin1String("/*")) {
            take(2);
            takeUntil(QStringLiteral("*/"));
        } else if (c == QLatin1Char('$')) {
            // The match must start right here, otherwise the $ of a parameter such as $1 would
            // pair with a tag further on. The tag found is also the end looked for, so a body
            // opened by $body$ may contain $$.
            const auto match = dollarTag.match(script, i, QRegularExpression::NormalMatch,
                                               QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                take(match.capturedLength());
                takeUntil(match.captured());
            } else {
                take(1);
            }
        } else if (c == QLatin1Char(';')) {
            // The semicolon is stepped over, not copied into the statement.
            ++i;
            if (!onlyComments(current))
                statements << current.trimmed();
            current.clear();
        } else {
            take(1);
        }
    }
    // The last statement may come without a semicolon.
    if (!onlyComments(current))
        statements << current.trimmed();
    return statements;
}

QString readScript(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QCoreApplication::translate("hostdb", "Script %1 não encontrado.").arg(resource));
    return QString::fromUtf8(file.readAll());
}

} // namespace hostdb
