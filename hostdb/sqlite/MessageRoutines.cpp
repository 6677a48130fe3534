// The user's wording of an error text.
#include "hostdb/ErrorText.h"
#include "hostdb/sqlite/BasicRoutines.h"
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/Statement.h"

namespace hostdb::sqlite {

namespace {

// The first pattern (by ordem) that the text contains, without regard to
// case, gives the wording; without one, the text itself minus driver noise.
void mensagemErro(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    const QString message = textOf(argv[0]);
    Statement patterns(sqlite3_context_db_handle(context),
                       "select padrao, mensagem from orvex.mensagem_erro_padrao order by ordem");
    while (patterns.next()) {
        if (message.contains(patterns.text(0), Qt::CaseInsensitive))
            return resultText(context, patterns.text(1));
    }
    if (!patterns.ok())
        return resultError(context, patterns.error());
    resultText(context, withoutDriverNoise(message));
}

} // namespace

void registerMessageRoutines(sqlite3* db, Session* session) {
    define(db, "mensagem_erro", 1, session, mensagemErro);
}

} // namespace hostdb::sqlite
