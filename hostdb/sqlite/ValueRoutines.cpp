// Sequences, the day of a date and the digits of a text.
#include "hostdb/sqlite/BasicRoutines.h"
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/Statement.h"

#include <cmath>
#include <string>

namespace hostdb::sqlite {

namespace {

// nextval('SCHEMA.NAME'): names are matched without regard to case, as
// PostgreSQL folds an unquoted name.
void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    const QString name = textOf(argv[0]).trimmed().toLower();
    sqlite3* db = sqlite3_context_db_handle(context);
    Statement step(db, "update main.sequencia set valor = valor + 1 where nome = ?");
    if (!step.bind(1, name).execute())
        return resultError(context, step.error());
    if (sqlite3_changes(db) == 0)
        return resultError(context, QStringLiteral("relation \"%1\" does not exist").arg(name));
    Statement read(db, "select valor from main.sequencia where nome = ?");
    if (read.bind(1, name).next())
        sqlite3_result_int64(context, read.integer(0));
    else
        resultError(context, read.error());
}

// trunc(date or date-time) gives the day; trunc(number) drops the fraction.
void trunc(sqlite3_context* context, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(context);
    case SQLITE_INTEGER:
        return sqlite3_result_value(context, argv[0]);
    case SQLITE_FLOAT:
        return sqlite3_result_double(context, std::trunc(sqlite3_value_double(argv[0])));
    default:
        break;
    }
    const QString text = textOf(argv[0]).trimmed();
    // 'YYYY-MM-DD', with ' HH:MM:SS' or Qt's 'THH:MM:SS' after it.
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-'))
        return resultText(context, text.left(10));
    resultError(context, QStringLiteral("invalid input syntax for type date: \"%1\"").arg(text));
}

// so_numero(text): its digits; null when there are none.
void soNumero(sqlite3_context* context, int, sqlite3_value** argv) {
    QString digits;
    for (const QChar c : textOf(argv[0])) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    if (digits.isEmpty())
        sqlite3_result_null(context);
    else
        resultText(context, digits);
}

// upper(text) folds every letter, as the servers do: SQLite's own folds
// ASCII only, so a history "depósito" would not meet a rule "DEPÓSITO".
// Upper-cases a UTF-8 text in place where each letter keeps its length:
// ASCII, and the Latin-1 letters U+00E0 to U+00FE (C3 A0..BE) but the
// division sign. False at any other multi-byte character (the micro sign,
// "ß", "ÿ" and the rest of Unicode change length or need the tables).
bool upperLatin1(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= 'a' && c <= 'z')
                text[i] = char(c - 'a' + 'A');
            continue;
        }
        if (i + 1 >= text.size())
            return false;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7)
            text[i + 1] = char(next - 0x20);
        else if (!((c == 0xC3 && next >= 0x80 && next <= 0x9E) ||
                   (c == 0xC2 && next >= 0x80 && next <= 0xBF && next != 0xB5)))
            return false;
        ++i;
    }
    return true;
}

void upper(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    std::string folded(text, size_t(size));
    if (!upperLatin1(folded))
        return resultText(context, QString::fromUtf8(text, size).toUpper());
    sqlite3_result_text(context, folded.data(), size, SQLITE_TRANSIENT);
}

} // namespace

void registerValueRoutines(sqlite3* db, Session* session) {
    define(db, "nextval", 1, session, nextval);
    define(db, "trunc", 1, session, trunc, true);
    define(db, "so_numero", 1, session, soNumero, true);
    define(db, "upper", 1, session, upper, true);
}

} // namespace hostdb::sqlite
