/*
 * Composes the SQL text of a lookup and the value bound to it. lookupSql lays the statement out as
 * lines ending in a WHERE and an ORDER BY marker, searchCondition turns the user's choices into
 * one condition line and a value, and withSearchLine puts that line between the markers. Typed
 * text goes only into the value; the field name enters the statement as a quoted identifier, and
 * the operator comes from fixed lists.
 */
#include "framework/lookup/WordSearch.h"

#include "framework/text/SqlMarkers.h"

#include <QCoreApplication>

namespace framework {

namespace {

// The word operators as the clerk picks them; shown translated.
const char* const iniciado = QT_TRANSLATE_NOOP("framework::WordSearch", "Iniciado");
const char* const finalizado = QT_TRANSLATE_NOOP("framework::WordSearch", "Finalizado");
const char* const contendo = QT_TRANSLATE_NOOP("framework::WordSearch", "Contendo");

// Searches from the end, so the markers lookupSql adds are found before any in the caller's own
// SQL. Returns -1 when there is none.
int lastLineWith(const QStringList& sql, const QString& marker) {
    for (int line = int(sql.size()) - 1; line >= 0; --line) {
        if (sql.at(line).contains(marker))
            return line;
    }
    return -1;
}

QString asText(const QString& column) {
    return QLatin1String("CAST(") + column + QLatin1String(" AS VARCHAR(4000))");
}

} // namespace

QStringList searchOperators() {
    return {QLatin1String(iniciado), QLatin1String(finalizado), QLatin1String(contendo),
            QStringLiteral("="),     QStringLiteral("<"),       QStringLiteral("<="),
            QStringLiteral(">"),     QStringLiteral(">="),      QStringLiteral("<>")};
}

QStringList containsFirstOperators() {
    QStringList operators = searchOperators();
    // Relies on "Contendo" being entry 2 of searchOperators.
    operators.move(2, 0);
    return operators;
}

QString PatternMatch::predicate(const QString& placeholder) const {
    if (op == QLatin1String("LIKE"))
        return op + QLatin1Char(' ') + placeholder + QLatin1String(" ESCAPE '!'");
    return op + QLatin1Char(' ') + placeholder;
}

PatternMatch casedLike(const QString& likePattern, bool likeIgnoresCase) {
    if (!likeIgnoresCase) {
        QString pattern = likePattern;
        // "50!%" becomes "50!!%": a literal "!" and then a wildcard. Undoubled, "!%" would match
        // only a percent sign.
        pattern.replace(QLatin1Char('!'), QLatin1String("!!"));
        return {QStringLiteral("LIKE"), pattern};
    }
    QString glob;
    for (const QChar c : likePattern) {
        if (c == QLatin1Char('%'))
            glob += QLatin1Char('*');
        else if (c == QLatin1Char('_'))
            glob += QLatin1Char('?');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            glob += QLatin1Char('[') + c + QLatin1Char(']');
        else
            glob += c;
    }
    return {QStringLiteral("GLOB"), glob};
}

QString quotedName(const QString& field) {
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// For field Nome, "Contendo", upper case and the text " ana ", the line is WHERE Upper(CAST("Nome"
// AS VARCHAR(4000))) LIKE :PESQUISA_VALOR ESCAPE '!' and the value is %ANA%, when LIKE respects
// case. Empty text gives %%, which matches every value except NULL.
SearchCondition searchCondition(const QString& field, const QString& op, SearchCase searchCase,
                                const QString& text, bool likeIgnoresCase) {
    const QString name = quotedName(field);
    const QString trimmed = text.trimmed();
    QString value;
    QString column;
    switch (searchCase) {
    case SearchCase::Upper:
        value = trimmed.toUpper();
        column = QLatin1String("Upper(") + asText(name) + QLatin1Char(')');
        break;
    case SearchCase::Lower:
        value = trimmed.toLower();
        column = QLatin1String("Lower(") + asText(name) + QLatin1Char(')');
        break;
    case SearchCase::Identical:
        value = trimmed;
        column = name;
        break;
    }
    const QString param = QLatin1Char(':') + SearchParam;
    const QString percent = QStringLiteral("%");
    const bool like = op == QLatin1String(contendo) || op == QLatin1String(iniciado) ||
                      op == QLatin1String(finalizado);
    static const QStringList comparisons{QStringLiteral("="),  QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">"),
                                         QStringLiteral(">="), QStringLiteral("<>")};
    QString predicate;
    if (like) {
        // Identical leaves the column in its own type for comparisons such as "=", but a pattern
        // match needs text.
        if (searchCase == SearchCase::Identical)
            column = asText(name);
        if (op == QLatin1String(contendo))
            value = percent + value + percent;
        else if (op == QLatin1String(iniciado))
            value = value + percent;
        else
            value = percent + value;
        // Must come after the percent signs are added, since for GLOB they have to be turned into
        // asterisks too.
        const PatternMatch match = casedLike(value, likeIgnoresCase);
        value = match.pattern;
        predicate = match.predicate(param);
    } else {
        // Only the list's own operators reach the text; anything else is
        // compared for equality.
        predicate =
            (comparisons.contains(op) ? op : QStringLiteral("=")) + QLatin1Char(' ') + param;
    }
    return {QLatin1String("WHERE ") + column + QLatin1Char(' ') + predicate, value};
}

QStringList lookupSql(const QString& callerSql, const QString& orderField, const QString& head,
                      const QString& tail) {
    // Both markers are added even without a search or ordering, so withSearchLine can find its
    // place later.
    QStringList sql{head, callerSql, tail, WhereMarker, OrderByMarker};
    if (!orderField.trimmed().isEmpty())
        sql.append(QLatin1String("ORDER BY ") + quotedName(orderField.trimmed()));
    return sql;
}

// With the markers at 3 and 4, the first search puts its line at 4 and moves the ORDER BY marker
// to 5. The next search erases 3 and 4, the old marker and line, and inserts the new pair there.
// Without a WHERE marker the pair goes before the ORDER BY marker, or to the end if that is absent
// too.
QStringList withSearchLine(const QStringList& sql, const QString& line) {
    QStringList result = sql;
    const int where = lastLineWith(result, WhereMarker);
    const int order = lastLineWith(result, OrderByMarker);
    int at = order >= 0 ? order : int(result.size());
    if (where >= 0) {
        const int end = order > where ? order : int(result.size());
        result.erase(result.begin() + where, result.begin() + end);
        at = where;
    }
    // Both inserts use the same index, so the marker, inserted second, ends up above the line.
    result.insert(at, line);
    result.insert(at, WhereMarker);
    return result;
}

} // namespace framework
