#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// Comment lines in a query's statement text: a filter condition goes on the
// line after the WHERE marker, ordering lines follow the ORDER BY marker up
// to the end of the text. The routines below work on lines, never on
// parsed SQL.
inline const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString OrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// When a title click also adds a WHERE marker line.
enum class WhereMarkerRule {
    WithoutOrderByMarker, // the consult window and the record editor
    WithoutWhereMarker,   // the list window, whatever the ORDER BY marker's place
};

enum class SortDirection { None, Ascending, Descending };

// Index of the last line holding the ORDER BY marker; 0 when there is none,
// and a marker on the first line counts as none.
int orderByMarkerLine(const QStringList& sql);

// ORDER BY "field" [ASC|DESC], the name quoted as an SQL identifier.
QString orderByLine(const QString& field, SortDirection direction = SortDirection::None);

// How the statement is ordered by field now: the line after its last
// ORDER BY marker, when that line orders by field; None otherwise.
SortDirection orderingBy(const QStringList& sql, const QString& field);

// The statement ordered by field: whatever followed the last ORDER BY marker
// is replaced, so repeated clicks never pile up ordering lines.
QStringList reorderedSql(const QStringList& sql, const QString& field, WhereMarkerRule rule,
                         SortDirection direction = SortDirection::None);

} // namespace framework
