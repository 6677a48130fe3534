#include "import/core/OfxImport.h"
#include "import/core/Texto.h"

#include "import/core/AmountLimit.h"
#include "import/core/LineKeys.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/ImportSql.h"
#include "import/core/OfxAccount.h"
#include "import/core/OfxReader.h"
#include "import/core/Staging.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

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

struct Species {
    QString code;
    qint64 amount = 0;
};

// The movement species of a transaction: the first three letters of its
// type, and for "OTH" and "XFE" debit or credit by the sign.
Species speciesOf(const StatementLine& line) {
    Species s{line.type.left(3), line.amountCents};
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

ImportOutcome stopped(ImportOutcome::Stop stop, const QString& message) {
    ImportOutcome result;
    result.stop = stop;
    result.message = message;
    return result;
}

// The file read with the account's OFX settings.
void readWithAccountSettings(TYMOFXReader& reader, db::Database& database, const QByteArray& bytes,
                             double account) {
    db::Query formato;
    formato.setDatabaseName(database.databaseName());
    formato.setSql(formatoContaSql);
    formato.setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), account);
    formato.open();
    const QString mask =
        formato.fieldByName(QStringLiteral("FORMATO_CONTA_ARQUIVO_OFX")).asString();
    const int memoEnd =
        int(formato.fieldByName(QStringLiteral("POSICAO_FINAL_TAG_MEMO_OFX")).asInteger());
    reader.readData(bytes, mask, memoEnd);
}

} // namespace

StatementFile ofxLinesOf(db::Database& database, const QByteArray& bytes, double account) {
    TYMOFXReader reader;
    readWithAccountSettings(reader, database, bytes, account);
    StatementFile all;
    all.layout = Layout::Ofx;
    for (int i = 0; i < reader.Statements().size(); ++i) {
        reader.Select(i);
        StatementFile one = reader.statementFile();
        assignLineKeys(one);
        all.lines += one.lines;
    }
    return all;
}

ImportOutcome ImportaOFX(db::Database& database, const QByteArray& bytes,
                         const OfxImportRequest& request) {
    // Every way out but the review's rolls the import back.
    db::Transaction transaction(database, db::Transaction::Start::Fresh);

    TYMOFXReader reader;
    readWithAccountSettings(reader, database, bytes, request.account);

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
        if (chosen < 0)
            return stopped(ImportOutcome::Stop::NoStatement,
                           Texto::tr("O arquivo não contém extrato da conta corrente "
                                     "selecionada!"));
        reader.Select(chosen);
    }
    // The chosen statement as every reader gives it: from here on the
    // import works on it alone, on the lines of the period.
    StatementFile file = reader.statementFile();
    const int outsidePeriod = int(file.lines.removeIf(
        [&](const StatementLine& line) { return !request.period.contains(line.date); }));
    assignLineKeys(file);

    // First pass: every species registered, and the file's totals.
    SpeciesTypes species(database);
    qint64 totalDebit = 0, totalCredit = 0;
    for (const StatementLine& line : std::as_const(file.lines)) {
        const Species s = speciesOf(line);
        const auto type = species.type(s.code);
        if (!type)
            return stopped(ImportOutcome::Stop::UnknownSpecies,
                           Texto::tr("A Espécie de Movimento %1 não foi Cadastrada. Por favor, "
                                     "verifique!")
                               .arg(s.code));
        if (*type == QLatin1String("C"))
            totalCredit += s.amount;
        else if (*type == QLatin1String("D"))
            totalDebit += s.amount;
        // Both totals are staged, and entries that agree are written as
        // one of their sum: the totals must fit as each amount does.
        if (!amountFits(totalCredit) || !amountFits(totalDebit))
            throw ReadError(0, 0, Texto::tr("A soma dos valores do arquivo excede o limite!"));
    }

    Staging staging(database);
    staging.empty();

    ImportOutcome result;
    result.outsidePeriod = outsidePeriod;
    if (!file.lines.isEmpty()) {
        const auto key = accounts.key(file.bankId, file.accountId, request.bankText);
        if (!key)
            return stopped(ImportOutcome::Stop::InvalidAccount,
                           Texto::tr("A conta \"%1\" do arquivo não é um número de conta "
                                     "válido!")
                               .arg(file.accountId));
        const OfxStagedAccount resolved = accounts.resolve(*key, request.agency);
        const StagedAccount account{key->bank, resolved.agencia, resolved.digitoAgencia.toString(),
                                    resolved.conta, resolved.digitoConta};
        // Second pass: each line as staged, its amount a magnitude and its
        // type its species' ("CHE" with a positive amount is "CH"); the
        // debit total a magnitude.
        for (StatementLine& line : file.lines) {
            Species s = speciesOf(line);
            if (s.code == QLatin1String("CHE") && s.amount > 0)
                s.code = QStringLiteral("CH");
            line.amountCents = std::abs(s.amount);
            line.type = species.type(s.code).value_or(QString());
        }
        file.totalDebitCents = std::abs(totalDebit);
        file.totalCreditCents = totalCredit;
        result.staged = staging.stage(file, ofxStagingSql(), &account);
        result.known = dropKnownLines(database, request.account);
        for (const int known : std::as_const(result.known))
            result.staged -= known;
        if (result.staged == 0) {
            result.stop = ImportOutcome::Stop::AlreadyImported;
            result.message = alreadyImportedMessage();
            transaction.rollback();
            descartaImportacao(database);
            return result;
        }
    }

    // The matched view holds a row for every staged line: it is empty
    // exactly when nothing was staged.
    db::Query anyStaged;
    anyStaged.setDatabaseName(database.databaseName());
    anyStaged.setSql(stagedLineSql(database.dialect()));
    anyStaged.open();
    if (anyStaged.eof()) {
        if (file.lines.isEmpty()) {
            result.stop = ImportOutcome::Stop::NoData;
            result.message = noDataMessage();
        } else {
            result.stop = ImportOutcome::Stop::InvalidStructure;
            result.message = Texto::tr("Estrutura do Arquivo inválida! ");
        }
        // Nothing goes to the review, and nothing stays staged.
        transaction.rollback();
        descartaImportacao(database);
        return result;
    }

    CheckOptions options;
    options.bankText = request.bankText;
    options.account = request.account;
    // New lines of reconciled days go to the review, which lists them.
    options.statements = file.statements;
    if (!checkStaged(database, options, result))
        return result;
    transaction.release();
    return result;
}

} // namespace importcore
