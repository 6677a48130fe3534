// The accounting's pending inconsistencies and its chart of accounts.
#include "hostdb/sqlite/BasicRoutines.h"
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/Statement.h"

namespace hostdb::sqlite {

namespace {

// Runs the statements in order on the calling connection and stops at the first failure, which
// becomes the SQL function's error; NULL is the result when all succeed.
void run(sqlite3_context* context, std::initializer_list<const char*> statements) {
    for (const char* sql : statements) {
        Statement statement(sqlite3_context_db_handle(context), sql);
        if (!statement.execute())
            return resultError(context, statement.error());
    }
    sqlite3_result_null(context);
}

// Moves what is pending into the table the inconsistency window lists.
void gravaInconsistencia(sqlite3_context* context, int, sqlite3_value**) {
    // The copy must come before the delete: if the insert fails, run() never reaches the delete
    // and the pending rows are not cleared.
    run(context, {"insert into orvex_fis.inconsistencia_contabilizacao"
                  " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                  " select codigo_empresa, data, chave, especie, documento, descricao_erro"
                  " from orvex_fis.inconsistencia_pendente",
                  "delete from orvex_fis.inconsistencia_pendente"});
}

// Empties the pending table without copying its rows to the listed one.
void zeraInconsistencia(sqlite3_context* context, int, sqlite3_value**) {
    run(context, {"delete from orvex_fis.inconsistencia_pendente"});
}

// Gives 1 when some account names the argument as its parent, 0 otherwise. A NULL argument equals
// nothing in SQL and so gives 0.
void possuiFilhos(sqlite3_context* context, int, sqlite3_value** argv) {
    Statement query(sqlite3_context_db_handle(context),
                    "select exists (select 1 from orvex_fis.conta_contabil"
                    " where codigo_conta_contabil_pai = ?)");
    // "select exists" yields a row even when nothing matches, so a missing row here means that the
    // query failed.
    if (query.bind(1, argv[0]).next())
        sqlite3_result_int64(context, query.integer(0));
    else
        resultError(context, query.error());
}

} // namespace

// The numbers are the argument counts SQLite accepts for each name. These routines take nothing
// from the session.
void registerAccountingRoutines(sqlite3* db, Session* session) {
    define(db, "grava_inconsistencia", 0, session, gravaInconsistencia);
    define(db, "zera_inconsistencia", 0, session, zeraInconsistencia);
    define(db, "possui_filhos", 1, session, possuiFilhos);
}

} // namespace hostdb::sqlite
