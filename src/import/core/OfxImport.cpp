#include "import/core/OfxImport.h"
#include "import/core/Texto.h"

#include "import/core/AmountLimit.h"

#include "import/core/BatchInsert.h"
#include "import/core/FixedWidthImport.h"
#include "import/core/ImportSql.h"
#include "import/core/OfxAccount.h"
#include "import/core/OfxReader.h"
#include "import/core/Staging.h"

#include "db/Database.h"
#include "db/Query.h"

#include <QHash>

#include <cstdlib>
#include <optional>

namespace importcore {

namespace {

const QStringList formatoContaSql = {
    QStringLiteral("SELECT C.FORMATO_CONTA_ARQUIVO_OFX,"),
    QStringLiteral("       COALESCE(C.POSICAO_FINAL_TAG_MEMO_OFX,0) POSICAO_FINAL_TAG_MEMO_OFX"),
    QStringLiteral("  FROM ORVEX_FIN.CONTA_CORRENTE C"),
    QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
};

const QStringList especieSql = {
    QStringLiteral("SELECT TIPO FROM ORVEX_FIN.ESPECIE_MOVIMENTO WHERE CODIGO_ESPECIE_MOVIMENTO = "
                   ":CODIGO_ESPECIE_MOVIMENTO"),
};

// A blank text is stored as null, as "nullif(trim(:x), '')" does.
QVariant trimmedOrNull(const QVariant& value) {
    return value.isNull() ? QVariant() : textIn(TextForm::Trimmed, value.toString());
}

struct Species {
    QString code;
    qint64 amount = 0;
};

// The movement species of a transaction: the first three letters of its
// type, and for "OTH" and "XFE" debit or credit by the sign.
Species speciesOf(const TOFXItem& item) {
    Species s{item.MovType.left(3), item.Value};
    if (s.code == QLatin1String("OTH") || s.code == QLatin1String("XFE")) {
        s.code = s.amount <= 0 ? QStringLiteral("DEB") : QStringLiteral("CRE");
        s.amount = std::abs(s.amount);
    }
    return s;
}

class SpeciesTypes {
public:
    explicit SpeciesTypes(db::Database& database) {
        m_query.setDatabaseName(database.databaseName());
        m_query.setSql(especieSql);
    }
    // "C", "D", or nothing when the species is not registered.
    std::optional<QString> type(const QString& code) {
        const auto found = m_types.constFind(code);
        if (found != m_types.cend())
            return found.value();
        m_query.close();
        m_query.setParam(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), code);
        m_query.open();
        std::optional<QString> type;
        if (!m_query.eof())
            type = m_query.fieldByName(QStringLiteral("TIPO")).asString();
        m_types.insert(code, type);
        return type;
    }

private:
    db::Query m_query;
    QHash<QString, std::optional<QString>> m_types;
};

OfxImportResult stopped(OfxImportResult::Stop stop, const QString& message) {
    OfxImportResult result;
    result.stop = stop;
    result.message = message;
    return result;
}

} // namespace

OfxImportResult ImportaOFX(db::Database& database, const QByteArray& bytes,
                           const OfxImportRequest& request) {
    database.rollback();
    database.startTransaction();

    db::Query formato;
    formato.setDatabaseName(database.databaseName());
    formato.setSql(formatoContaSql);
    formato.setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), request.account);
    formato.open();
    const QString mask =
        formato.fieldByName(QStringLiteral("FORMATO_CONTA_ARQUIVO_OFX")).asString();
    const int memoEnd =
        int(formato.fieldByName(QStringLiteral("POSICAO_FINAL_TAG_MEMO_OFX")).asInteger());

    TYMOFXReader reader;
    try {
        reader.readData(bytes, mask, memoEnd);
    } catch (...) {
        database.rollback();
        throw;
    }

    // Several statements (an account and a card, say): the one of the
    // chosen account. A file of one statement goes on as it is, and the
    // checks name an account that differs.
    OfxAccountResolution accounts(database);
    if (reader.Statements().size() > 1) {
        int chosen = -1;
        for (int i = 0; i < reader.Statements().size() && chosen < 0; ++i) {
            const OfxStatement& s = reader.Statements().at(i);
            const auto key = accounts.key(s.BankID, s.AccountID, request.bankText);
            if (key && accounts.resolve(*key, request.agency).key == request.account)
                chosen = i;
        }
        if (chosen < 0) {
            database.rollback();
            return stopped(OfxImportResult::Stop::NoStatement,
                           Texto::tr("O arquivo não contém extrato da conta corrente "
                                     "selecionada!"));
        }
        reader.Select(chosen);
    }

    // What the bank declares of the chosen statement.
    QList<DeclaredStatement> declared;
    try {
        if (!reader.Statements().isEmpty())
            declared = reader.statementFile().statements;
    } catch (...) {
        database.rollback();
        throw;
    }

    QList<TOFXItem> items;
    int outsidePeriod = 0;
    for (int i = 0; i < reader.Count(); ++i) {
        if (request.period.contains(reader.Get(i).MovDate))
            items.append(reader.Get(i));
        else
            ++outsidePeriod;
    }

    // First pass: every species registered, and the file's totals.
    SpeciesTypes species(database);
    qint64 totalDebit = 0, totalCredit = 0;
    for (const TOFXItem& item : items) {
        const Species s = speciesOf(item);
        const auto type = species.type(s.code);
        if (!type) {
            database.rollback();
            return stopped(OfxImportResult::Stop::UnknownSpecies,
                           Texto::tr("A Espécie de Movimento %1 não foi Cadastrada. Por favor, "
                                     "verifique!")
                               .arg(s.code));
        }
        if (*type == QLatin1String("C"))
            totalCredit += s.amount;
        else if (*type == QLatin1String("D"))
            totalDebit += s.amount;
        // Both totals are staged, and entries that agree are written as
        // one of their sum: the totals must fit as each amount does.
        if (!amountFits(totalCredit) || !amountFits(totalDebit)) {
            database.rollback();
            throw ReadError(0, 0, Texto::tr("A soma dos valores do arquivo excede o limite!"));
        }
    }

    Staging staging(database);
    staging.empty();

    OfxImportResult result;
    result.outsidePeriod = outsidePeriod;
    if (!items.isEmpty()) {
        const auto key = accounts.key(reader.BankID(), reader.AccountID(), request.bankText);
        if (!key) {
            database.rollback();
            return stopped(OfxImportResult::Stop::InvalidAccount,
                           Texto::tr("A conta \"%1\" do arquivo não é um número de conta "
                                     "válido!")
                               .arg(reader.AccountID()));
        }
        const OfxStagedAccount account = accounts.resolve(*key, request.agency);
        BatchInsert insert(database, QStringLiteral("orvex_fin.temp_extrato_bancario"),
                           stagingColumns());
        const QByteArray debits = decimalText(std::abs(totalDebit)).toLatin1();
        const QByteArray credits = decimalText(totalCredit).toLatin1();
        const QVariant digitoAgencia = trimmedOrNull(account.digitoAgencia);
        const QVariant digitoConta = trimmedOrNull(account.digitoConta);
        DecimalText decimal;
        for (const TOFXItem& item : items) {
            Species s = speciesOf(item);
            if (s.code == QLatin1String("CHE") && s.amount > 0)
                s.code = QStringLiteral("CH");
            const auto type = species.type(s.code);
            // The document is the reference, or the FITID without one; the
            // amount and the debit total go as magnitudes. Each value goes
            // as it is, without a variant per value: the lines are many.
            const QString reference = item.Document.left(80);
            std::optional<QStringView> document = formedText(TextForm::Trimmed, reference);
            if (!document)
                document = formedText(TextForm::Trimmed, item.ID);
            const QString memo = item.Desc.trimmed().toUpper();
            insert.integer(key->bank);
            insert.value(account.agencia);
            insert.value(digitoAgencia);
            insert.text(QStringView(account.conta));
            insert.value(digitoConta);
            insert.date(item.MovDate);
            insert.text(decimal(std::abs(s.amount)));
            insert.textOrNull(type ? std::optional<QStringView>(*type) : std::nullopt);
            insert.textOrNull(formedText(TextForm::Trimmed, memo));
            insert.textOrNull(document);
            insert.integer(0);
            insert.text(debits);
            insert.text(credits);
            insert.endRow();
        }
        insert.finish();
        result.staged = insert.written();
    }

    // The matched view holds a row for every staged line: it is empty
    // exactly when nothing was staged.
    db::Query anyStaged;
    anyStaged.setDatabaseName(database.databaseName());
    anyStaged.setSql(stagedLineSql());
    anyStaged.open();
    if (anyStaged.eof()) {
        if (items.isEmpty()) {
            result.stop = OfxImportResult::Stop::NoData;
            result.message = noDataMessage();
        } else {
            result.stop = OfxImportResult::Stop::InvalidStructure;
            result.message = Texto::tr("Estrutura do Arquivo inválida! ");
        }
        // Nothing goes to the review, and nothing stays staged.
        descartaImportacao(database);
        return result;
    }

    CheckOptions options;
    options.bankText = request.bankText;
    options.account = request.account;
    options.stopOnReconciled = true;
    options.statements = declared;
    result.checks = ImportChecks(database).validaImportacao(options);
    if (result.checks.cancelled) {
        result.stop = OfxImportResult::Stop::Reconciled;
        result.message = reconciledDatesWarning(result.checks.reconciledDates);
    }
    return result;
}

} // namespace importcore
