#pragma once

#include "framework/lookup/LookupStyle.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Query;
}

namespace framework {

// One criterion of the filter builder as the user left it.
struct Criterion {
    QString conector; // "E", "OU"; ignored on the first criterion
    QString campo;    // a field of the filtered query
    QString operador; // "IGUAL", "ENTRE", "NULO", ...
    QString valor1;
    QString valor2; // "ENTRE" only
};

// How a criterion's value is bound, after the class of the query's field.
enum class ValueKind { Text, Date, DateTime, Number };

// The operators of the filter builder, sorted as the list shows them.
QStringList filterOperators();

// The criteria rows: a statement that never returns a row, with the columns
// CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2, and comment-only update
// statements, so rows live in the query's cache alone. The list window keeps
// its remembered criteria in a query set up the same way.
void setUpCriteriaQuery(db::Query& query);
QList<Criterion> criteriaOf(db::Query& query); // from the first row

struct FilterSql {
    enum class Status { Ok, InvalidDate, Invalid };
    Status status = Status::Ok;
    // The filter part: the WHERE marker, "WHERE " and one line per
    // criterion; empty without criteria.
    QStringList lines;
    // The bound values the lines name.
    ParameterValues values;
};

// Builds the filter part. kindOf gives the kind of a field of the query, or
// nothing when the query has no such field; an unknown field or operator, a
// value that is not a number where one is needed or an empty "DENTRO" list
// make the criteria Invalid, a text that is no day/month/year date where
// one is needed InvalidDate. Values are only ever bound; patterns keep the
// case of letters also where the backend's LIKE ignores it (likeIgnoresCase).
FilterSql buildFilter(const QList<Criterion>& criteria,
                      const std::function<std::optional<ValueKind>(const QString&)>& kindOf,
                      bool likeIgnoresCase);

// A statement split for filtering: what precedes the old filter part, and
// the ordering part (the ORDER BY marker and what follows it), which goes
// back to the end after the new filter part.
struct FilterSplit {
    QStringList head;
    QStringList ordering;
};
FilterSplit splitForFilter(const QStringList& sql);

} // namespace framework
