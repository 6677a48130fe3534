// Who is working, for which company, with which rights.
#include "hostdb/sqlite/BasicRoutines.h"
#include "hostdb/sqlite/Define.h"
#include "hostdb/sqlite/Statement.h"

#include <QDateTime>

namespace hostdb::sqlite {

namespace {

// Local time of the machine, read anew at each call, as text whose alphabetical order is also its
// order in time.
void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context,
               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void usuario(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context, sessionOf(context)->user);
}

void getEmpresa(sqlite3_context* context, int, sqlite3_value**) {
    // Taken by reference, so the routine sees what set_empresa last stored on this connection's
    // Session. An empty optional comes out as SQL null, which keeps "no company chosen" apart from
    // a company numbered 0.
    const auto& empresa = sessionOf(context)->empresa;
    if (empresa)
        sqlite3_result_int64(context, *empresa);
    else
        sqlite3_result_null(context);
}

void setEmpresa(sqlite3_context* context, int, sqlite3_value** argv) {
    auto& empresa = sessionOf(context)->empresa;
    // Null has to be tested first, because sqlite3_value_int64 turns null into 0 and would select
    // company 0 instead of clearing the choice. Text is converted by SQLite's rules: '7' stores 7.
    if (isNull(argv[0]))
        empresa.reset();
    else
        empresa = sqlite3_value_int64(argv[0]);
    sqlite3_result_null(context);
}

// The user's flag from orvex.direito_usuario; no row gives null (allowed).
template <int Column> void noRight(sqlite3_context* context, int, sqlite3_value**) {
    // Column indexes this list, so its order must match the registrations below: noRight<1> serves
    // get_no_update, and noRight<3> reads the movement table instead of direito_usuario.
    static const char* const sql[] = {
        "select no_insert from orvex.direito_usuario where usuario = ?",
        "select no_update from orvex.direito_usuario where usuario = ?",
        "select no_delete from orvex.direito_usuario where usuario = ?",
        "select no_insert_movimento from orvex.direito_movimento_usuario where usuario = ?"};
    Statement query(sqlite3_context_db_handle(context), sql[Column]);
    query.bind(1, sessionOf(context)->user);
    // next() returns false both when there is no row and when the query failed. Only ok() tells
    // them apart; without that test a failed query would answer null, which means allowed.
    if (query.next())
        sqlite3_result_value(context, query.value(0));
    else if (!query.ok())
        resultError(context, query.error());
    else
        sqlite3_result_null(context);
}

// A user without rows in orvex.empresa_usuario may use every company that
// exists; a user with rows only those.
const char* const permissaoEmpresaSql =
    "select case"
    " when not exists (select 1 from orvex_fis.empresa where codigo_empresa = ?1) then 0"
    " when not exists (select 1 from orvex.empresa_usuario where usuario = ?2) then 1"
    " when exists (select 1 from orvex.empresa_usuario"
    "              where usuario = ?2 and codigo_empresa = ?1) then 1"
    " else 0 end";

// The numbered parameters recur in the statement, yet each is bound once. Say the user has rows
// for companies 1 and 2 and asks for 3, which exists: the first three conditions fail and the else
// gives 0. A null company equals no codigo_empresa, so it gives 0 too.
void permissaoEmpresa(sqlite3_context* context, int, sqlite3_value** argv) {
    Statement query(sqlite3_context_db_handle(context), permissaoEmpresaSql);
    query.bind(1, argv[0]).bind(2, sessionOf(context)->user);
    // A select without a from clause yields exactly one row, so a false next() here can only be an
    // error.
    if (query.next())
        sqlite3_result_int64(context, query.integer(0));
    else
        resultError(context, query.error());
}

void setNlsParameters(sqlite3_context* context, int, sqlite3_value**) {
    // Dates and numbers are bound in one fixed form on SQLite.
    sqlite3_result_null(context);
}

} // namespace

void registerSessionRoutines(sqlite3* db, Session* session) {
    define(db, "sysdate", 0, session, sysdate);
    define(db, "usuario", 0, session, usuario);
    define(db, "get_empresa", 0, session, getEmpresa);
    define(db, "set_empresa", 1, session, setEmpresa);
    define(db, "get_no_insert", 0, session, noRight<0>);
    define(db, "get_no_update", 0, session, noRight<1>);
    define(db, "get_no_delete", 0, session, noRight<2>);
    define(db, "get_no_insert_movimento", 0, session, noRight<3>);
    define(db, "permissao_empresa", 1, session, permissaoEmpresa);
    define(db, "set_nls_parameters", 0, session, setNlsParameters);
}

} // namespace hostdb::sqlite
