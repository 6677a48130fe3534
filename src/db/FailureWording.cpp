/*
 * Finds the user's wording for a driver's error code in two fixed tables, one for PostgreSQL's
 * SQLSTATE and one for SQLite's numeric results. A code without an entry gives an empty text,
 * which DatabaseError takes as having no wording of the system.
 */
#include "db/FailureWording.h"

#include "db/Mensagens.h"

namespace db {
namespace {

using Wording = QString (*)();

// The tables hold functions rather than texts, so a message is built only when its kind is looked
// up.
struct Kind {
    const char* code;
    Wording wording;
};

// Whole codes come before the classes they belong to.
const Kind postgresKinds[] = {
    {"22001", &Mensagens::textoLongoDemais},    {"22003", &Mensagens::valorForaDoLimite},
    {"25006", &Mensagens::bancoSomenteLeitura}, {"42501", &Mensagens::semPermissao},
    {"53100", &Mensagens::discoCheio},          {"55P03", &Mensagens::bancoOcupado},
    {"57014", &Mensagens::operacaoCancelada},   {"57P01", &Mensagens::conexaoInterrompida},
    {"57P02", &Mensagens::conexaoInterrompida}, {"57P03", &Mensagens::semReconexao},
    {"08", &Mensagens::conexaoInterrompida},    {"22", &Mensagens::valorRecusado},
    {"23", &Mensagens::integridadeViolada},     {"28", &Mensagens::semPermissao},
    {"40", &Mensagens::bancoOcupado},           {"53", &Mensagens::faltaRecursos},
    {"58", &Mensagens::falhaLeituraGravacao},   {"XX", &Mensagens::erroInterno},
};

// SQLite's primary result codes.
const struct {
    int code;
    Wording wording;
} sqliteKinds[] = {
    {3, &Mensagens::semPermissao},          // SQLITE_PERM
    {5, &Mensagens::bancoOcupado},          // SQLITE_BUSY
    {6, &Mensagens::bancoOcupado},          // SQLITE_LOCKED
    {7, &Mensagens::faltaRecursos},         // SQLITE_NOMEM
    {8, &Mensagens::bancoSomenteLeitura},   // SQLITE_READONLY
    {9, &Mensagens::operacaoCancelada},     // SQLITE_INTERRUPT
    {10, &Mensagens::falhaLeituraGravacao}, // SQLITE_IOERR
    {11, &Mensagens::bancoCorrompido},      // SQLITE_CORRUPT
    {13, &Mensagens::discoCheio},           // SQLITE_FULL
    {14, &Mensagens::falhaLeituraGravacao}, // SQLITE_CANTOPEN
    {18, &Mensagens::textoLongoDemais},     // SQLITE_TOOBIG
    {19, &Mensagens::integridadeViolada},   // SQLITE_CONSTRAINT
    {20, &Mensagens::valorRecusado},        // SQLITE_MISMATCH
    {23, &Mensagens::semPermissao},         // SQLITE_AUTH
    {26, &Mensagens::bancoCorrompido},      // SQLITE_NOTADB
};

} // namespace

QString postgresFailureWording(const QString& sqlState) {
    // Keeps shorter or longer codes from matching a class by their first two characters.
    if (sqlState.size() != 5)
        return {};
    for (const Kind& kind : postgresKinds) {
        const QLatin1String code(kind.code);
        // A five-character entry must match exactly, a two-character one matches its class:
        // "22001" has its own wording, while "22012" falls through to "22". "42601" finds nothing,
        // as class 42 has no entry.
        if (code.size() == 5 ? sqlState == code : sqlState.startsWith(code))
            return kind.wording();
    }
    return {};
}

QString sqliteFailureWording(const QString& resultCode) {
    bool ok = false;
    // The low byte of an extended result is its primary code: 2067 is 8 * 256 + 19, so it is
    // worded as a constraint failure.
    const int primary = resultCode.toInt(&ok) & 0xff;
    if (!ok)
        return {};
    for (const auto& kind : sqliteKinds)
        if (kind.code == primary)
            return kind.wording();
    return {};
}

bool isReadOnlyFailure(const QString& code) {
    if (code == QLatin1String("25006"))
        return true;
    bool ok = false;
    const int number = code.toInt(&ok);
    // The length test keeps SQLSTATEs out: "53000" is also a number whose low byte is 8. SQLite's
    // extended 264 is 256 + 8 and does count.
    return ok && code.size() < 5 && (number & 0xff) == 8;
}

} // namespace db
