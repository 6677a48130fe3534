#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// How a word search compares: both sides in upper case, both in lower case,
// or as typed.
enum class SearchCase { Upper, Lower, Identical };

// The bound parameter that carries the search value; the value never
// becomes part of the statement text.
inline const QString SearchParam = QStringLiteral("PESQUISA_VALOR");

// The operator lists of the lookups, in their order on screen.
QStringList searchOperators();        // "Iniciado", "Finalizado", "Contendo", "=", ...
QStringList containsFirstOperators(); // "Contendo", "Iniciado", "Finalizado", "=", ...

// A field name as an SQL identifier in double quotes (inner quotes doubled),
// so aliases with blanks and accents work.
QString quotedName(const QString& field);

// A LIKE pattern matched with the case of letters kept. Where the backend's
// LIKE ignores case (likeIgnoresCase: SQLite), it becomes the same pattern
// for GLOB, the typed wildcards kept and GLOB's own taken literally. Percent
// signs and underscores are wildcards on both backends, and a backslash is
// an ordinary character on both: PostgreSQL's LIKE would take it as its
// escape character, so LIKE names its own, "!", doubled in the pattern.
struct PatternMatch {
    QString op; // "LIKE" or "GLOB"
    QString pattern;
    // The predicate for the bound pattern: "LIKE :P ESCAPE '!'", "GLOB :P".
    QString predicate(const QString& placeholder) const;
};
PatternMatch casedLike(const QString& likePattern, bool likeIgnoresCase);

struct SearchCondition {
    QString line;  // "WHERE <column> <predicate>" with :PESQUISA_VALOR
    QString value; // what the parameter gets
};

// The search line for field (one of the query's own names), an operator
// text of the lookup's operator list ("Iniciado", "Contendo", "=", ...) and
// the typed text. Percent signs and underscores typed stay wildcards of
// LIKE. Columns are compared as text for LIKE and the case options, as the
// host database converts numbers and dates when it meets text.
SearchCondition searchCondition(const QString& field, const QString& op, SearchCase searchCase,
                                const QString& text, bool likeIgnoresCase);

// The lookup's statement: the caller's SELECT as an inline view between
// head and tail (the view needs a name on PostgreSQL), the WHERE and ORDER BY markers, and an
// ordering line when orderField is not empty.
QStringList lookupSql(const QString& callerSql, const QString& orderField,
                      const QString& head = QStringLiteral("SELECT * FROM ("),
                      const QString& tail = QStringLiteral(") T"));

// sql with the search line after the last WHERE marker; the condition of an
// earlier search is dropped, the ORDER BY marker and ordering lines stay.
QStringList withSearchLine(const QStringList& sql, const QString& line);

} // namespace framework
