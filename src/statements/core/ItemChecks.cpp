/*
 * Reads the settings of a bank history, compares its species with that of an entry, and converts
 * account text to a number. Both lookups query the database on each call and keep nothing, so a
 * changed history takes effect at the next call.
 */
#include "statements/core/ItemChecks.h"

#include "db/Query.h"

namespace statements {

// A code that is not found, null included, returns the default settings with existe false. Callers
// need existe to tell that case from a history whose permissions are all off.
ConfiguracaoHistorico leHistorico(const QVariant& codigo) {
    db::Query q;
    q.setSql(QStringList{
        QStringLiteral("SELECT /*PRG #6420*/"),
        QStringLiteral("       gerar_movimento_bancario,"),
        QStringLiteral("       gera_credito_indefinido,"),
        QStringLiteral("       permite_alterar_especie, "),
        QStringLiteral("       codigo_especie_movimento,"),
        QStringLiteral("       permite_alterar_empenho,"),
        QStringLiteral("       codigo_empenho,"),
        QStringLiteral("       permite_alterar_objeto_custo,"),
        QStringLiteral("       codigo_objeto_custo,"),
        QStringLiteral("       descricao"),
        QStringLiteral("  FROM orvex_fin.historico_bancario"),
        QStringLiteral(" WHERE codigo_historico_bancario = :codigo_historico_bancario"),
    });
    q.setParam(QStringLiteral("codigo_historico_bancario"), codigo);
    q.open();
    ConfiguracaoHistorico h;
    if (q.isEmpty())
        return h;
    const auto flag = [&q](const char* name) {
        return int(q.fieldByName(QLatin1String(name)).asInteger());
    };
    h.existe = true;
    h.gerarMovimento = flag("GERAR_MOVIMENTO_BANCARIO");
    h.geraCreditoIndefinido = flag("GERA_CREDITO_INDEFINIDO");
    h.permiteAlterarEspecie = flag("PERMITE_ALTERAR_ESPECIE");
    h.codigoEspecie = q.fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).value();
    h.permiteAlterarEmpenho = flag("PERMITE_ALTERAR_EMPENHO");
    h.codigoEmpenho = q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    h.permiteAlterarObjetoCusto = flag("PERMITE_ALTERAR_OBJETO_CUSTO");
    h.codigoObjetoCusto = q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
    h.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    return h;
}

bool EspecieDiferente(const QVariant& codigoHistorico, const QString& especieItem) {
    db::Query q;
    q.setSql(QStringList{
        QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO     "),
        QStringLiteral("  FROM ORVEX_FIN.HISTORICO_BANCARIO "),
        QStringLiteral("  WHERE CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO "),
    });
    q.setParam(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), codigoHistorico);
    q.open();
    const QString daHistoria =
        q.isEmpty() ? QString()
                    : q.fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).asString();
    // An unknown history counts as different even when the entry has no species: both texts would
    // then be empty and compare equal, hence the separate test. The comparison is by text, so "7"
    // and "07" differ.
    return q.isEmpty() || daHistoria != especieItem;
}

// The whole text must be a number that fits 64 bits: " 0123 " gives 123, while "12-3" and an empty
// text give 0. A result of 0 therefore does not tell a real zero from unusable text.
qint64 contaComoInteiro(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace statements
