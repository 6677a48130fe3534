// The user's wording of an error text.
#include "hostdb/ErrorText.h"
#include "hostdb/sqlite/BasicRoutines.h"
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/Statement.h"

namespace hostdb::sqlite {

namespace {

// The pattern's wording in the session's language (a second argument: 2
// Spanish, 3 English) when the table has it; Portuguese otherwise.
QString inLanguage(sqlite3_context* context, sqlite3_value* language, qint64 ordem,
                   const QString& portuguese) {
    if (!language || isNull(language))
        return portuguese;
    Statement wording(sqlite3_context_db_handle(context),
                      "select mensagem from orvex.mensagem_erro_idioma"
                      " where ordem = ?1 and idioma = ?2");
    wording.bind(1, ordem).bind(2, language);
    return wording.next() ? wording.text(0) : portuguese;
}

// The first pattern (by ordem) that the text contains, without regard to
// case, gives the wording; without one, the text itself minus driver noise.
void mensagemErro(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    const QString message = textOf(argv[0]);
    Statement patterns(sqlite3_context_db_handle(context),
                       "select padrao, mensagem, ordem from orvex.mensagem_erro_padrao"
                       " order by ordem");
    while (patterns.next()) {
        if (message.contains(patterns.text(0), Qt::CaseInsensitive))
            return resultText(context, inLanguage(context, argc > 1 ? argv[1] : nullptr,
                                                  patterns.integer(2), patterns.text(1)));
    }
    if (!patterns.ok())
        return resultError(context, patterns.error());
    resultText(context, withoutDriverNoise(message));
}

} // namespace

void registerMessageRoutines(sqlite3* db, Session* session) {
    define(db, "mensagem_erro", 1, session, mensagemErro);
    define(db, "mensagem_erro", 2, session, mensagemErro);
}

} // namespace hostdb::sqlite
