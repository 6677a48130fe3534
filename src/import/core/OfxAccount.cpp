/*
 * Turns the bank and account text of a statement into search values, then looks for the matching
 * account in the register. key() takes the text apart by its shape and queries the register only
 * for a bare number; resolve() passes the parts to one statement made of four ranked searches and
 * keeps its first row. Both run on the database name of the connection given at construction. A
 * caller has to check that key() gave a value before calling resolve().
 */
#include "import/core/OfxAccount.h"

#include "db/Database.h"
#include "db/Query.h"

namespace importcore {

namespace {

// A number written in the file, as the register compares it: digits
// without leading zeros. Nothing when it is not a number.
std::optional<QString> asNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Signs, inner blanks and separators all refuse the text, so a caller has to cut these off
    // first.
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    qsizetype zeros = 0;
    // Stopping before the last character keeps one digit: "0012" gives "12" and "000" gives "0",
    // not an empty text.
    while (zeros < trimmed.size() - 1 && trimmed.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return trimmed.mid(zeros);
}

// The register's account numbers equal to the value or to the value
// without its last character (a check digit written without separator).
const QStringList registerSql = {
    QStringLiteral("select  cc.numero_conta"),
    QStringLiteral("   from orvex_fin.conta_corrente cc,"),
    QStringLiteral("        orvex_fin.agencia a"),
    QStringLiteral("  where a.sequencial_agencia = cc.sequencial_agencia"),
    QStringLiteral("       and ( cc.numero_conta = :CONTA1 or cc.numero_conta = :CONTA2 ) "),
    QStringLiteral("  order by cc.sequencial_conta_corrente"),
};

// Q_ContaCorrente: four searches over the accounts of the bank (:codigo_banco
// 0 means any), the first that finds the account first.
QStringList contaCorrenteSql() {
    // %1 becomes the rank of the search, 1 to 4, which the outer select sorts by. The searches
    // share this column list because "union all" needs matching columns.
    const QString head =
        QStringLiteral("select %1 ordem, c.sequencial_conta_corrente, a.codigo_agencia, a.digito,"
                       " c.digito digito_conta, c.numero_conta");
    const QStringList from = {
        QStringLiteral("  from orvex_fin.conta_corrente c"),
        QStringLiteral("  join orvex_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia"),
        QStringLiteral(" where (a.codigo_banco = :codigo_banco or :codigo_banco = 0)"),
    };
    // Only the first two searches use this condition; the two on the concatenated number ignore
    // the agency parameter.
    const QString inAgency = QStringLiteral(
        "   and (c.sequencial_agencia = :sequencial_agencia or :sequencial_agencia = 0)");
    // Zeros are stripped on both sides, so a registered "00123" matches the key's "123".
    const QString sameNumber =
        QStringLiteral("   and ltrim(c.numero_conta, '0') = ltrim(:numero_conta, '0')");
    QStringList sql;
    // The first search treats a null, empty or "0" digit as equal; the second drops the digit
    // test. A "--" remark runs to the end of its line, so it needs a list entry of its own or it
    // would swallow the SQL after it.
    sql << QStringLiteral("select t.* from (") << head.arg(1) << from << sameNumber
        << QStringLiteral("   AND coalesce(nullif(c.digito, ''),'0') = "
                          "coalesce(nullif(trim(:digito_conta), ''),'0')")
        << inAgency << QStringLiteral("union all")
        << QStringLiteral("--para os bancos que nao mandam o digito da conta no arquivo")
        << head.arg(2) << from << sameNumber << inAgency << QStringLiteral("union all")
        << QStringLiteral("--para os bancos que concatenam agencia e conta com 2 digitos")
        << head.arg(3) << from
        << QStringLiteral("   and so_numero(a.codigo_agencia||coalesce(a.digito,'00')||"
                          "c.numero_conta||coalesce(c.digito,'00')) = :agencia_conta")
        << QStringLiteral("union all")
        << QStringLiteral("--para os bancos que concatenam agencia e conta") << head.arg(4) << from
        << QStringLiteral("   and (so_numero(a.codigo_agencia||c.numero_conta||"
                          "coalesce(c.digito,'00')) = :agencia_conta")
        << QStringLiteral("        or so_numero(a.codigo_agencia||coalesce(a.digito,'0')||"
                          "c.numero_conta||coalesce(c.digito,'00')) = :agencia_conta)")
        << QStringLiteral(") t order by t.ordem, t.sequencial_conta_corrente");
    return sql;
}

} // namespace

// The hyphen is tested before the slash: "12345-6" gives number 12345 and digit 6, while
// "0012/345" gives number 345 with "0012" as agencyAccount.
std::optional<OfxAccountKey> OfxAccountResolution::key(qint64 bankId, const QString& accountId,
                                                       const QString& bankText) {
    OfxAccountKey key;
    // Text that is not a number converts to 0, which the search takes as any bank.
    key.bank = bankId != 0 ? bankId : bankText.trimmed().toLongLong();
    const qsizetype hyphen = accountId.indexOf(QLatin1Char('-'));
    const qsizetype slash = accountId.indexOf(QLatin1Char('/'));
    std::optional<QString> number;
    if (hyphen >= 0) {
        number = asNumber(accountId.left(hyphen));
        key.digit = accountId.mid(hyphen + 1).trimmed();
    } else if (slash >= 0) {
        key.agencyAccount = accountId.left(slash);
        number = asNumber(accountId.mid(slash + 1));
    } else if ((accountId.size() == 8 || accountId.size() == 9) && key.bank == 748) {
        // Padded to 17 with zeros: agency (4), account (12), digit (1).
        const QString padded =
            QString(17 - accountId.size(), QLatin1Char('0')) + accountId.trimmed();
        // "123456789" is padded to "00000000123456789": agency "0000", account "000012345678"
        // (number 12345678) and digit "9".
        key.agencyAccount = padded.left(4);
        number = asNumber(padded.mid(4, 12));
        key.digit = padded.mid(16, 1);
    } else {
        number = asNumber(accountId);
        if (number) {
            db::Query search;
            search.setDatabaseName(m_database.databaseName());
            search.setSql(registerSql);
            search.setParam(QStringLiteral("CONTA1"), accountId);
            // For "123456" this also finds an account registered as "12345". The digit stays empty
            // here, so an account with a nonzero digit is left to the second search in resolve().
            search.setParam(QStringLiteral("CONTA2"), accountId.chopped(1));
            search.open();
            if (!search.eof())
                number = search.fieldByName(QStringLiteral("numero_conta")).asString();
            // The whole text is kept whether or not the register knew it, for the searches that
            // compare agency and account concatenated.
            key.agencyAccount = accountId;
        }
    }
    if (!number)
        return std::nullopt;
    key.number = *number;
    return key;
}

// Several rows may match; only the first is read, so the order in the SQL decides: lowest rank,
// then lowest sequencial_conta_corrente.
OfxStagedAccount OfxAccountResolution::resolve(const OfxAccountKey& key, double agency) {
    db::Query query;
    query.setDatabaseName(m_database.databaseName());
    query.setSql(contaCorrenteSql());
    query.setParam(QStringLiteral("numero_conta"), key.number);
    query.setParam(QStringLiteral("digito_conta"), key.digit);
    query.setParam(QStringLiteral("codigo_banco"), key.bank);
    query.setParam(QStringLiteral("sequencial_agencia"), agency);
    query.setParam(QStringLiteral("agencia_conta"), key.agencyAccount);
    query.open();
    OfxStagedAccount account;
    // The key stays 0 here, which is how callers tell an account that was not found.
    if (query.eof()) {
        account.conta = key.number;
        account.digitoConta = key.digit;
        return account;
    }
    account.key = query.fieldByName(QStringLiteral("sequencial_conta_corrente")).asInteger();
    account.conta = query.fieldByName(QStringLiteral("numero_conta")).asString();
    account.digitoConta = query.fieldByName(QStringLiteral("digito_conta")).asString();
    account.agencia = query.fieldByName(QStringLiteral("codigo_agencia")).value();
    account.digitoAgencia = query.fieldByName(QStringLiteral("digito")).value();
    return account;
}

} // namespace importcore
