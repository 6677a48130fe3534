#include "import/core/Staging.h"

#include "import/core/BatchInsert.h"

#include "db/Database.h"
#include "db/Query.h"

namespace importcore {

namespace {

const QString TagFebraban = QStringLiteral("/*PRG# 26216*/");

void run(db::Database& database, const QString& statement) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(statement);
    query.execSQL();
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
        QStringLiteral("total_credito"),
    };
    return columns;
}

QVariant textIn(TextForm form, const QString& text) {
    QStringView view(text);
    switch (form) {
    case TextForm::AsIs:
        return text;
    case TextForm::NullIfSpace:
        return text == QLatin1String(" ") ? QVariant() : QVariant(text);
    case TextForm::Trimmed:
        // trim() of SQL takes blanks only.
        while (view.startsWith(QLatin1Char(' ')))
            view = view.mid(1);
        while (view.endsWith(QLatin1Char(' ')))
            view.chop(1);
        break;
    case TextForm::LeadingZerosOff:
        while (view.startsWith(QLatin1Char('0')))
            view = view.mid(1);
        break;
    }
    if (view.isEmpty())
        return {};
    return view.size() == text.size() ? text : view.toString();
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

QString decimalText(qint64 cents) {
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* at = end;
    quint64 rest = magnitude;
    *--at = char('0' + rest % 10);
    rest /= 10;
    *--at = char('0' + rest % 10);
    rest /= 10;
    *--at = '.';
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (cents < 0)
        *--at = '-';
    return QString::fromLatin1(at, end - at);
}

void Staging::empty(const QString& tag) {
    const QString tagged = tag.isEmpty() ? QString() : tag + QLatin1Char(' ');
    run(m_database, QStringLiteral("DELETE ") + tagged +
                        QStringLiteral("FROM orvex_fin.temp_extrato_bancario"));
    run(m_database, QStringLiteral("DELETE FROM orvex_fin.temp_erro_extrato_bancario"));
}

int Staging::stage(const StatementFile& file, const StagingSql& sql) {
    const QString opening = decimalText(file.openingBalanceCents);
    const QString debits = decimalText(file.totalDebitCents);
    const QString credits = decimalText(file.totalCreditCents);
    BatchInsert insert(m_database, QStringLiteral("orvex_fin.temp_extrato_bancario"),
                       stagingColumns());
    // Agency and account repeat from line to line: their texts are kept.
    qint64 agency = -1, account = -1;
    QString agencyText, accountText;
    for (const StatementLine& line : file.lines) {
        if (line.agency != agency)
            agencyText = QString::number(agency = line.agency);
        if (line.account != account)
            accountText = QString::number(account = line.account);
        insert.add({line.bank, agencyText, textIn(sql.agencyDigit, line.agencyDigit), accountText,
                    line.accountDigit, line.date, decimalText(line.amountCents), line.type,
                    textIn(TextForm::Trimmed, line.history), textIn(sql.document, line.document),
                    opening, debits, credits});
    }
    insert.finish();
    return insert.written();
}

void descartaImportacao(db::Database& database) {
    if (database.inTransaction())
        database.rollback();
    // The rollback brings back whatever an earlier import had committed.
    database.startTransaction();
    try {
        Staging(database).empty();
        database.commit();
    } catch (...) {
        database.rollback();
        throw;
    }
}

} // namespace importcore
