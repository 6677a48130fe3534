/*
 * Turns rows of filter criteria into a WHERE clause whose typed values are bound as parameters,
 * and cuts the old clauses out of a marked statement. setUpCriteriaQuery prepares an empty,
 * editable set of rows, criteriaOf reads them back, and buildFilter renders them through Builder,
 * which gathers lines, values and a status. The lines are usable only when that status is Ok.
 * splitForFilter returns the statement's head and ordering, between which the new lines fit.
 */
#include "framework/lookup/FilterCriteria.h"

#include <QCoreApplication>

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/lookup/WordSearch.h"
#include "framework/text/SqlMarkers.h"

#include <QDate>
#include <QDateTime>

namespace framework {

namespace {

// Index of the last line holding marker; 0 when absent, as a marker on the
// first line cannot start a clause.
int lastMarkerLine(const QStringList& sql, const QString& marker) {
    // Searching upwards makes the last marker win over one in a sub-select higher up.
    for (int line = int(sql.size()) - 1; line > 0; --line) {
        if (sql.at(line).contains(marker))
            return line;
    }
    return 0;
}

std::optional<QDate> dayOf(const QString& text) {
    // A one-digit day or month fails the first pattern and is read by the second; a day that does
    // not exist, such as 31 February, fails both.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate day = QDate::fromString(text, QLatin1String(format));
        if (day.isValid())
            return day;
    }
    return std::nullopt;
}

// Collects the filter while it is built. Values reach the statement only as placeholders from
// add(), and a failure is recorded in result.status, which the loop in buildFilter checks before
// it adds a line.
class Builder {
public:
    FilterSql result;

    // The bound form of one typed value; false when it cannot be read.
    bool bind(const QString& typed, ValueKind kind, QString& placeholder) {
        const QString text = typed.trimmed();
        QVariant value;
        switch (kind) {
        case ValueKind::Text:
            value = text;
            break;
        case ValueKind::Date:
        case ValueKind::DateTime: {
            const std::optional<QDate> day = dayOf(text);
            if (!day) {
                // Assigned directly, so it also replaces an Invalid set by an earlier criterion,
                // whereas invalid() does not replace an InvalidDate.
                result.status = FilterSql::Status::InvalidDate;
                return false;
            }
            // A DateTime is bound at midnight, so ENTRE ends at the first instant of its second
            // day.
            value =
                kind == ValueKind::Date ? QVariant(*day) : QVariant(QDateTime(*day, QTime(0, 0)));
            break;
        }
        case ValueKind::Number: {
            bool ok = false;
            const double number = text.toDouble(&ok);
            if (!ok)
                return invalid();
            value = number;
            break;
        }
        }
        placeholder = add(value);
        return true;
    }

    QString add(const QVariant& value) {
        // Numbered by the values already held, so names do not repeat: a first criterion with
        // ENTRE takes FILTRO_VALOR_1 and FILTRO_VALOR_2.
        const QString name = QStringLiteral("FILTRO_VALOR_%1").arg(result.values.size() + 1);
        result.values.append({name, value});
        return QLatin1Char(':') + name;
    }

    bool invalid() {
        if (result.status == FilterSql::Status::Ok)
            result.status = FilterSql::Status::Invalid;
        return false;
    }
};

} // namespace

QStringList filterOperators() {
    // QT_TRANSLATE_NOOP marks the text for translation but returns it unchanged. That matters
    // because buildFilter compares the stored operator with these exact words.
    return {QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "CONTENDO")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "DENTRO")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "DIFERENTE")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "ENTRE")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "FINALIZADO")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "IGUAL")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "INICIADO")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "MAIOR")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "MAIOR IGUAL")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "MENOR")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "MENOR IGUAL")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("framework::FilterCriteria", "NULO"))};
}

void setUpCriteriaQuery(db::Query& query) {
    // The false condition yields no rows and leaves just the five columns to be edited.
    query.setSql(QStringList{QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) AS CONECTOR,"),
                             QStringLiteral("       CAST(NULL AS VARCHAR(30)) AS CAMPO,"),
                             QStringLiteral("       CAST(NULL AS VARCHAR(15)) AS OPERADOR,"),
                             QStringLiteral("       CAST(NULL AS VARCHAR(40)) AS VALOR1,"),
                             QStringLiteral("       CAST(NULL AS VARCHAR(40)) AS VALOR2"),
                             QStringLiteral(" WHERE 1 = 0")});
    // Looked up by name first, so that a second call reuses the object instead of adding another
    // child to the query.
    auto* update = query.findChild<db::UpdateSQL*>(QStringLiteral("Upd_Criterio"));
    if (!update) {
        update = new db::UpdateSQL(&query);
        update->setObjectName(QStringLiteral("Upd_Criterio"));
    }
    // The statements hold nothing but an SQL comment, so applying a criterion row changes no
    // table.
    update->setInsertSQL({QStringLiteral("/* inserido para permitir inserir */")});
    update->setModifySQL({QStringLiteral("/* inserido para permitir alterar */")});
    update->setDeleteSQL({QStringLiteral("/* inserido para permitir excluir */")});
    query.setUpdateObject(update);
    query.setCachedUpdates(true);
}

QList<Criterion> criteriaOf(db::Query& query) {
    QList<Criterion> criteria;
    if (!query.isActive())
        return criteria;
    const auto text = [&query](const char* name) {
        return query.fieldByName(QLatin1String(name)).value().toString();
    };
    // Moves the query's cursor and leaves it past the last row.
    for (query.first(); !query.eof(); query.next())
        criteria.append(
            {text("CONECTOR"), text("CAMPO"), text("OPERADOR"), text("VALOR1"), text("VALOR2")});
    return criteria;
}

FilterSql buildFilter(const QList<Criterion>& criteria,
                      const std::function<std::optional<ValueKind>(const QString&)>& kindOf,
                      bool likeIgnoresCase) {
    Builder b;
    struct Comparison {
        const char* name;
        const char* sql;
    };
    static const Comparison comparisons[] = {{"IGUAL", "="}, {"DIFERENTE", "<>"},
                                             {"MAIOR", ">"}, {"MAIOR IGUAL", ">="},
                                             {"MENOR", "<"}, {"MENOR IGUAL", "<="}};
    for (qsizetype i = 0; i < criteria.size(); ++i) {
        const Criterion& c = criteria.at(i);
        // Without criteria there are no lines at all and the status stays Ok. The marker goes
        // first so that splitForFilter can find this clause and cut it out later.
        if (i == 0) {
            b.result.lines.append(WhereMarker);
            b.result.lines.append(QStringLiteral("WHERE "));
        }
        const QString field = c.campo.trimmed();
        const std::optional<ValueKind> kind = kindOf(field);
        if (!kind) {
            b.invalid();
            // The next criterion is still examined, since a bad date there changes the status to
            // InvalidDate; otherwise the status check below ends the loop.
            continue;
        }
        QString connector;
        // The first criterion's connector is ignored; later, anything other than "OU" counts as
        // AND.
        if (i > 0)
            connector = c.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                    : QStringLiteral("AND");
        const QString name = quotedName(field);
        const QString op = c.operador.trimmed();
        QString column = name;
        QString predicate;
        QString first;
        QString second;
        if (op == QLatin1String("NULO")) {
            predicate = QStringLiteral("IS NULL ");
        } else if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO") ||
                   op == QLatin1String("CONTENDO")) {
            // A pattern is text; the column is compared as text too.
            const QString value = c.valor1.trimmed();
            const QString percent = QStringLiteral("%");
            const QString pattern = op == QLatin1String("INICIADO")     ? value + percent
                                    : op == QLatin1String("FINALIZADO") ? percent + value
                                                                        : percent + value + percent;
            column = QLatin1String("CAST(") + name + QLatin1String(" AS VARCHAR(4000))");
            const PatternMatch match = casedLike(pattern, likeIgnoresCase);
            // The value bound is the pattern that casedLike returns, which belongs with its
            // predicate, and not the one built above.
            predicate = match.predicate(b.add(match.pattern));
        } else if (op == QLatin1String("ENTRE")) {
            // The first value is bound first, so the placeholder numbers follow the order of the
            // bounds.
            if (b.bind(c.valor1, *kind, first) && b.bind(c.valor2, *kind, second))
                predicate = QLatin1String("BETWEEN ") + first + QLatin1String(" AND ") + second;
        } else if (op == QLatin1String("DENTRO")) {
            QStringList items;
            // For a text field, 'A', 'B' is split, trimmed and stripped of its quotes, giving IN
            // (:FILTRO_VALOR_1, :FILTRO_VALOR_2) with the values A and B.
            for (QString item : c.valor1.split(QLatin1Char(','))) {
                item = item.trimmed();
                // The length test keeps a lone quote from counting as both the opening and the
                // closing one.
                if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) &&
                    item.endsWith(QLatin1Char('\'')))
                    item = item.mid(1, item.size() - 2);
                if (!b.bind(item, *kind, first))
                    break;
                items.append(first);
            }
            // Empty only when the first item could not be bound. If a later one fails, the status
            // is no longer Ok and no predicate is made.
            if (items.isEmpty())
                b.invalid();
            else if (b.result.status == FilterSql::Status::Ok)
                predicate =
                    QLatin1String("IN (") + items.join(QLatin1String(", ")) + QLatin1Char(')');
        } else {
            const auto* match = std::find_if(
                std::begin(comparisons), std::end(comparisons),
                [&op](const Comparison& cmp) { return op == QLatin1String(cmp.name); });
            if (match == std::end(comparisons))
                b.invalid();
            else if (b.bind(c.valor1, *kind, first))
                predicate = QLatin1String(match->sql) + QLatin1Char(' ') + first;
        }
        // Stops before a line without a predicate could be added.
        if (b.result.status != FilterSql::Status::Ok)
            break;
        // A second criterion gives, for example, OR, two spaces, the quoted column and >=
        // :FILTRO_VALOR_2. No parentheses are added, so SQL's own precedence applies and AND binds
        // tighter than OR.
        b.result.lines.append(connector + QLatin1String("  ") + column + QLatin1Char(' ') +
                              predicate);
    }
    return b.result;
}

FilterSplit splitForFilter(const QStringList& sql) {
    FilterSplit split{sql, {}};
    const int order = lastMarkerLine(split.head, OrderByMarker);
    if (order > 0) {
        split.ordering = split.head.mid(order);
        split.head = split.head.mid(0, order);
    }
    const int where = lastMarkerLine(split.head, WhereMarker);
    if (where > 0)
        split.head = split.head.mid(0, where);
    return split;
}

} // namespace framework
