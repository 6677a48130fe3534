/*
 * Writes the lines of a StatementFile into the staging table and empties that table and its error
 * table. A StagingSql, made by one of the three functions for the readers, says which TextForm
 * each text takes; formedText applies it and returns a view, with std::nullopt standing for SQL
 * null. Staging::stage sends one row per line through a BatchInsert, with the amounts written by
 * DecimalText. Both kinds of view depend on storage held elsewhere, so that storage must outlive
 * their use.
 */
#include "import/core/Staging.h"

#include "db/BatchInsert.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace importcore {

namespace {

const QString TagFebraban = QStringLiteral("/*PRG# 26216*/");

void run(db::Database& database, const QString& statement) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(statement);
    query.execSQL();
}

// The document as staged: its first characters (into `cut`) when the reader
// cuts it, or the line's id when it is blank and the reader says so.
std::optional<QStringView> stagedDocument(const StatementLine& line, const StagingSql& sql,
                                          QString& cut) {
    // The cut comes before the form, so leading blanks count towards documentLength. The view
    // returned may point into cut, which is why the caller owns it and must keep it unchanged
    // while the view is in use.
    std::optional<QStringView> document = formedText(
        sql.document,
        sql.documentLength > 0 ? (cut = line.document.left(sql.documentLength)) : line.document);
    // Asks the formed document, not the raw one, so a text of blanks under Trimmed also falls back
    // to the id. The id takes the same form and may still end as null.
    if (!document && sql.documentOrId)
        document = formedText(sql.document, line.id);
    return document;
}

} // namespace

const QStringList& stagingColumns() {
    static const QStringList columns = {
        QStringLiteral("banco"),          QStringLiteral("agencia"),
        QStringLiteral("digito_agencia"), QStringLiteral("conta"),
        QStringLiteral("digito_conta"),   QStringLiteral("data_lancamento"),
        QStringLiteral("valor"),          QStringLiteral("tipo"),
        QStringLiteral("historico"),      QStringLiteral("numero_documento"),
        QStringLiteral("saldo_inicial"),  QStringLiteral("total_debito"),
        QStringLiteral("total_credito"),  QStringLiteral("chave"),
    };
    return columns;
}

// The view points into text, so text must outlive it. Null and empty differ: AsIs keeps an empty
// text as empty, while Trimmed and LeadingZerosOff make it null.
std::optional<QStringView> formedText(TextForm form, const QString& text) {
    QStringView view(text);
    switch (form) {
    case TextForm::AsIs:
        return view;
    case TextForm::NullIfSpace:
        // Exactly one blank becomes null; an empty text or two blanks pass unchanged.
        if (text == QLatin1String(" "))
            return std::nullopt;
        return view;
    case TextForm::Trimmed:
        // trim() of SQL takes blanks only.
        while (view.startsWith(QLatin1Char(' ')))
            view = view.mid(1);
        while (view.endsWith(QLatin1Char(' ')))
            view.chop(1);
        break;
    case TextForm::LeadingZerosOff:
        // "000123" becomes "123", and "000" loses everything and becomes null below.
        while (view.startsWith(QLatin1Char('0')))
            view = view.mid(1);
        break;
    }
    if (view.isEmpty())
        return std::nullopt;
    return view;
}

QVariant textIn(TextForm form, const QString& text) {
    const std::optional<QStringView> formed = formedText(form, text);
    if (!formed)
        return {};
    // The forms only take characters off the ends, so an equal size means nothing changed and the
    // original string can be returned without building a new one.
    return formed->size() == text.size() ? text : formed->toString();
}

StagingSql stagingSqlFor(FebrabanProfile profile) {
    switch (profile) {
    case FebrabanProfile::Bank237:
        return {TagFebraban, TextForm::AsIs, TextForm::LeadingZerosOff};
    case FebrabanProfile::Bank637:
        return {QStringLiteral("/*PRG# 0000*/"), TextForm::AsIs, TextForm::LeadingZerosOff};
    case FebrabanProfile::General:
        break;
    }
    return {TagFebraban, TextForm::NullIfSpace, TextForm::Trimmed};
}

StagingSql txtStagingSql() {
    return {QString(), TextForm::AsIs, TextForm::LeadingZerosOff};
}

StagingSql ofxStagingSql() {
    StagingSql sql{QString(), TextForm::Trimmed, TextForm::Trimmed};
    sql.accountDigit = TextForm::Trimmed;
    sql.type = TextForm::Trimmed;
    sql.documentLength = 80;
    sql.documentOrId = true;
    sql.upperHistory = true;
    return sql;
}

QByteArrayView DecimalText::operator()(qint64 cents) {
    // Negated as unsigned, because the lowest qint64 has no positive counterpart and negating it
    // as signed would overflow.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    // Filled from the end backwards, since the digits come out last first. The longest result is
    // 19 digits, a point and a sign, 21 of the 24 bytes; no terminating zero is written, so the
    // length must go with the pointer.
    char* end = m_buffer + sizeof m_buffer;
    char* at = end;
    quint64 rest = magnitude;
    *--at = char('0' + rest % 10);
    rest /= 10;
    *--at = char('0' + rest % 10);
    rest /= 10;
    *--at = '.';
    // Runs at least once so that a zero stands before the point: 5 cents gives "0.05", and -1234
    // gives "-12.34".
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (cents < 0)
        *--at = '-';
    return {at, end - at};
}

QString decimalText(qint64 cents) {
    DecimalText text;
    const QByteArrayView bytes = text(cents);
    return QString::fromLatin1(bytes.data(), bytes.size());
}

void Staging::empty(const QString& tag) {
    const QString tagged = tag.isEmpty() ? QString() : tag + QLatin1Char(' ');
    run(m_database, QStringLiteral("DELETE ") + tagged +
                        QStringLiteral("FROM orvex_fin.temp_extrato_bancario"));
    run(m_database, QStringLiteral("DELETE FROM orvex_fin.temp_erro_extrato_bancario"));
}

int Staging::stage(const StatementFile& file, const StagingSql& sql, const StagedAccount* account) {
    DecimalText decimal;
    // Copied into byte arrays because the three share one DecimalText, whose buffer the next call
    // overwrites.
    const QByteArray opening = decimal(file.openingBalanceCents).toByteArray();
    const QByteArray debits = decimal(file.totalDebitCents).toByteArray();
    const QByteArray credits = decimal(file.totalCreditCents).toByteArray();
    db::BatchInsert insert(m_database, QStringLiteral("orvex_fin.temp_extrato_bancario"),
                           stagingColumns());
    // Each value goes as it is, without a variant per value: the lines are
    // many. Agency and account repeat from line to line: their texts are
    // kept.
    qint64 agency = -1, accountNumber = -1;
    QByteArray agencyText, accountText;
    // Hold the upper-cased history and the cut document outside the loop, so that the views made
    // from them do not point into temporaries.
    QString history, document;
    for (const StatementLine& line : file.lines) {
        // The calls on insert must follow the order of stagingColumns, and both branches must fill
        // the same five columns, bank to account digit; a value added to one alone would shift the
        // rest of the row.
        if (account) {
            insert.integer(account->bank);
            insert.value(account->agency);
            insert.textOrNull(formedText(sql.agencyDigit, account->agencyDigit));
            insert.text(QStringView(account->account));
            insert.textOrNull(formedText(sql.accountDigit, account->accountDigit));
        } else {
            // The text is rebuilt only when the number differs from the previous line's, so a run
            // of lines of one account formats it once.
            if (line.agency != agency)
                agencyText = QByteArray::number(agency = line.agency);
            if (line.account != accountNumber)
                accountText = QByteArray::number(accountNumber = line.account);
            insert.integer(line.bank);
            insert.text(agencyText);
            insert.textOrNull(formedText(sql.agencyDigit, line.agencyDigit));
            insert.text(accountText);
            insert.textOrNull(formedText(sql.accountDigit, line.accountDigit));
        }
        insert.date(line.date);
        insert.text(decimal(line.amountCents));
        insert.textOrNull(formedText(sql.type, line.type));
        insert.textOrNull(formedText(TextForm::Trimmed,
                                     sql.upperHistory ? (history = line.history.trimmed().toUpper())
                                                      : line.history));
        insert.textOrNull(stagedDocument(line, sql, document));
        insert.text(opening);
        insert.text(debits);
        insert.text(credits);
        insert.textOrNull(formedText(TextForm::Trimmed, line.key));
        insert.endRow();
    }
    insert.finish();
    return insert.written();
}

void descartaImportacao(db::Database& database) {
    // The rollback brings back whatever an earlier import had committed.
    db::Transaction transaction(database, db::Transaction::Start::Fresh);
    // The emptying runs inside the new transaction, so it is the commit after it that makes it
    // last.
    Staging(database).empty();
    transaction.commit();
}

} // namespace importcore
