/*
 * Reorders a query's text line by line and reads back its current ordering. orderingBy()
 * recognises a line only by comparing it with what orderByLine() builds, so the two depend on the
 * same spelling.
 */
#include "framework/text/SqlMarkers.h"

namespace framework {

int orderByMarkerLine(const QStringList& sql) {
    // The search stops before index 0, since 0 is the answer for no marker.
    for (int line = int(sql.size()) - 1; line > 0; --line) {
        if (sql.at(line).contains(OrderByMarker))
            return line;
    }
    return 0;
}

QString orderByLine(const QString& field, SortDirection direction) {
    QString quoted = field;
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    QString line = QLatin1String("ORDER BY \"") + quoted + QLatin1Char('"');
    if (direction == SortDirection::Ascending)
        line += QLatin1String(" ASC");
    else if (direction == SortDirection::Descending)
        line += QLatin1String(" DESC");
    return line;
}

SortDirection orderingBy(const QStringList& sql, const QString& field) {
    const int marker = orderByMarkerLine(sql);
    if (marker == 0 || marker + 1 >= sql.size())
        return SortDirection::None;
    const QString line = sql.at(marker + 1).trimmed();
    // A line without a direction counts as ascending, the SQL default.
    if (line == orderByLine(field) || line == orderByLine(field, SortDirection::Ascending))
        return SortDirection::Ascending;
    if (line == orderByLine(field, SortDirection::Descending))
        return SortDirection::Descending;
    return SortDirection::None;
}

QStringList reorderedSql(const QStringList& sql, const QString& field, WhereMarkerRule rule,
                         SortDirection direction) {
    const int marker = orderByMarkerLine(sql);
    const bool addWhere = rule == WhereMarkerRule::WithoutOrderByMarker
                              ? marker == 0
                              : !sql.join(QLatin1Char('\n')).contains(WhereMarker);
    // The old marker goes too and is appended again below: with the marker at index 1 of three
    // lines, one line is kept and the result has three again.
    QStringList result = marker > 0 ? sql.mid(0, marker) : sql;
    if (addWhere)
        result.append(WhereMarker);
    result.append(OrderByMarker);
    result.append(orderByLine(field, direction));
    return result;
}

} // namespace framework
