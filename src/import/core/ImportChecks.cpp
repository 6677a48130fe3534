/*
 * Validates a staged bank statement against the system's setup and its earlier statements, and
 * records what fails. A first pass runs the row checks over the distinct keys of the matched view;
 * full rows are read only when some key fails, so that each faulty line gets its own message.
 * Findings are written to temp_erro_extrato_bancario, while balance gaps between days come back as
 * warnings. Reconciled days travel through ORVEX.CLAUSULA_IN: their old entries are cleared, the
 * new days listed, then read back as text, and that order matters. The staging table must be
 * filled beforehand, as the staged days are read from it.
 */
#include "import/core/ImportChecks.h"
#include "import/core/Texto.h"

#include "import/core/ImportSql.h"
#include "import/core/ImportStatement.h"
#include "import/core/Staging.h"
#include "import/core/StoredDays.h"

#include "db/BatchInsert.h"
#include "db/Database.h"
#include "db/DisplayFormat.h"
#include "db/HashedDistinct.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QtGlobal>

#include <cmath>

#include <optional>

namespace importcore {

namespace {

// Separates this check's rows in ORVEX.CLAUSULA_IN from those under other keys. The query in
// datasConciliadas spells the same number out in its SQL text, so the two must change together.
constexpr int ReconciledDatesKey = 7;

// Shared by the messages and by the day texts listed in CLAUSULA_IN, which reach the cancel
// warning exactly as they were stored.
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// The day of a date column. SQLite hands dates over as ISO text; reading
// them as a day asks no time zone, which a date-time would for every row.
QDate dayOf(const db::Field& field) {
    const QVariant value = field.value();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Ten characters are the ISO day, so "2024-03-05 00:00:00" is cut to "2024-03-05" and the time
    // part never reaches the parser.
    if (value.typeId() == QMetaType::QString) {
        const QDate day = QDate::fromString(value.toString().left(10), Qt::ISODate);
        if (day.isValid())
            return day;
    }
    // Reached by other value types, and by text that does not start with an ISO day.
    return field.asDate();
}

// The bank code check 1 insists on; 0 for none.
int requiredBank(const CheckOptions& options) {
    switch (options.bankCheck) {
    case BankCheck::Bank237:
        return 237;
    case BankCheck::Bank637:
        return 637;
    case BankCheck::None:
        break;
    }
    // The zero goes to the view query as banco_exigido, where it stands for "no bank required".
    return 0;
}

// The bank as the advice texts print it: the imposed bank's code when a bank check is on, else the
// text the caller supplied. It must agree with requiredBank, which gives the same choice as a
// number to the SQL.
QString bankFor(const CheckOptions& options) {
    switch (options.bankCheck) {
    case BankCheck::Bank237:
        return QStringLiteral("237");
    case BankCheck::Bank637:
        return QStringLiteral("637");
    case BankCheck::None:
        break;
    }
    return options.bankText;
}

// Columns of the matched view the checks read, found once per run.
enum Column {
    // The enumerators index both the name table in ViewColumns and its index array, so a new
    // column goes at the same position in each, with ColumnCount kept last to size them.
    Banco,
    Agencia,
    Conta,
    SequencialAgencia,
    SequencialConta,
    DataLancamento,
    NumeroDocumento,
    Tipo,
    DescTipo,
    Historico,
    CodigoHistorico,
    TipoEspecie,
    DescTipoEspecie,
    ContaDebitoCredito,
    ColumnCount
};

// Resolves names to field positions once per opened query, so that reading a row takes an array
// lookup instead of a name search. It belongs to the query it was built from: the key query and
// the full view each need their own, since their columns differ.
struct ViewColumns {
    explicit ViewColumns(db::Query& view) {
        static const char* const names[ColumnCount] = {
            "banco",
            "agencia",
            "conta",
            "sequencial_agencia",
            "sequencial_conta_corrente",
            "data_lancamento",
            "numero_documento",
            "tipo",
            "desc_tipo",
            "historico",
            "codigo_historico_bancario",
            "tipo_especie_movimento",
            "desc_tipo_especie_movimento",
            "ContaDebitoCredito",
        };
        // A column the query lacks is kept with a negative index, which RowChecks::has tests
        // before reading the document or the date.
        for (int c = 0; c < ColumnCount; ++c)
            index[c] = view.fieldIndex(QLatin1String(names[c]));
    }
    int index[ColumnCount];
};

// The checks of one row of the matched view, in their order.
class RowChecks {
public:
    // Keeps references only, so the view, columns, options and list must outlive it. Callers build
    // one for the current row, run it at once and then move the view on.
    RowChecks(db::Query& view, const ViewColumns& columns, const CheckOptions& options,
              QList<Inconsistency>& out)
        : m_view(view), m_columns(columns), m_options(options), m_out(out) {}

    // No check stops the next, so one row can add several findings: an unregistered agency
    // together with a missing history code gives both messages.
    void run() {
        bankCode();
        account();
        registered();
        history();
        species();
        direction();
    }

private:
    // Does not test the index. Only NumeroDocumento and DataLancamento are guarded by has(); every
    // other column the checks use must be present in both the key query and the full view.
    const db::Field& field(Column column) const { return m_view.field(m_columns.index[column]); }
    QString text(Column column) const { return field(column).asString(); }
    bool isNull(Column column) const { return field(column).isNull(); }

    // Rows of distinct keys have no line columns (date, document).
    bool has(Column column) const { return m_columns.index[column] >= 0; }

    // Takes the document and date from the current row when the query has them. During the key
    // scan they stay empty, which does no harm because that pass only asks whether anything was
    // added. `withHistory` decides whether the row's history text is stored with the finding.
    void add(const QString& erro, const QString& solucao, const char* tipo, bool withHistory) {
        m_out.append({erro, solucao, QLatin1String(tipo),
                      withHistory ? field(Historico).value() : QVariant(),
                      has(NumeroDocumento) ? field(NumeroDocumento).value() : QVariant(),
                      has(DataLancamento) ? dayOf(field(DataLancamento)) : QDate()});
    }

    void bankCode() {
        if (m_options.bankCheck == BankCheck::None)
            return;
        // With None already gone, two banks are left, so one flag picks both the expected code and
        // the advice. A third BankCheck value would fall into the 637 branch here.
        const bool is237 = m_options.bankCheck == BankCheck::Bank237;
        if (field(Banco).asInteger() == (is237 ? 237 : 637))
            return;
        add(Texto::tr("Arquivo Inválido! Código do Banco não Confere!"),
            is237 ? Texto::tr("Verificar se o banco informado no arquivo é o 237 - Bradesco. ")
                  : Texto::tr("Verificar se o banco informado no arquivo é o 637 - Sofisa. "),
            "B", false);
    }

    void account() {
        // Compares the registered account's sequence number with the one chosen on screen, while
        // the message shows the account as the file wrote it.
        if (field(SequencialConta).asFloat() == m_options.account)
            return;
        add(Texto::tr("A Conta Corrente informada na tela é diferente da que está no arquivo "
                      "(%1)!")
                .arg(text(Conta)),
            Texto::tr("Voltar na tela principal e informar a Conta Corrente correta. "), "C",
            false);
    }

    void registered() {
        // Agency and account are tested apart, so a row lacking both gets two findings, one of
        // type "A" and one of type "C".
        if (isNull(SequencialAgencia))
            add(Texto::tr("Agência não configurada no Sistema!"),
                Texto::tr("Cadastrar a Agência %1 no Cadastro de Agência. ").arg(text(Agencia)),
                "A", false);
        if (isNull(SequencialConta))
            add(Texto::tr("Conta Corrente não configurada no Sistema!"),
                Texto::tr("Cadastrar a Conta Corrente %1 no Cadastro de Conta Corrente. ")
                    .arg(text(Conta)),
                "C", false);
    }

    void history() {
        if (!isNull(CodigoHistorico))
            return;
        add(Texto::tr("Histórico Bancário não configurado no Sistema!"),
            Texto::tr("Cadastrar o Histórico Bancário Correspondente de %1 no Cadastro de Bancos "
                      "na Guia Extrato Bancário, para o histórico %2 e Banco %3. ")
                .arg(text(DescTipo), text(Historico), bankFor(m_options)),
            "H", false);
    }

    void species() {
        // The null test comes first so that a history without a species fails even if the line's
        // own type reads as empty text. A "C" line whose history is set up as "C" passes; the same
        // line against "D" is reported.
        if (!isNull(TipoEspecie) && text(Tipo) == text(TipoEspecie))
            return;
        // All four texts go into one arg() call, which fills the markers in a single pass. With
        // chained calls, a history text from the bank containing something like "%2" would be
        // taken for a marker by the next call.
        add(Texto::tr("Espécie de Movimento Inválida!"),
            Texto::tr("A Espécie de Movimento encontrada para o histórico %1 é %2. Esta não "
                      "confere com a espécie %3 configurada no Sistema para o Histórico "
                      "Correspondente %4. É necessário reconfigurar! ")
                .arg(text(Historico), text(DescTipo), text(DescTipoEspecie), text(CodigoHistorico)),
            "E", true);
    }

    void direction() {
        // The test runs the other way round from the others: null means nothing to report, and a
        // value is the name of the setup field the advice asks the clerk to fill.
        if (isNull(ContaDebitoCredito))
            return;
        const QString solucao =
            m_options.bankCheck == BankCheck::Bank237
                ? Texto::tr("Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato "
                            "Bancário para o campo %2, para o histórico %3  e Banco 237.  ")
                      .arg(text(DescTipo), text(ContaDebitoCredito), text(Historico))
                : Texto::tr("Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato "
                            "Bancário para o campo %2, para o histórico %3 e Banco %4. ")
                      .arg(text(DescTipo), text(ContaDebitoCredito), text(Historico),
                           bankFor(m_options));
        add(Texto::tr("Histórico Bancário de %1 não configurado no Sistema!").arg(text(DescTipo)),
            solucao, "E", true);
    }

    db::Query& m_view;
    const ViewColumns& m_columns;
    const CheckOptions& m_options;
    QList<Inconsistency>& m_out;
};

// Builds the key from the same five values the row checks depend on, each passed through keyText.
// The order of the values is that of LineKey's members, and a swap would compile unnoticed because
// all five are built alike.
LineKey lineKeyOf(const db::Query& row, const ViewColumns& columns) {
    const auto text = [&](Column column) {
        return keyText(row.field(columns.index[column]).value());
    };
    return {text(Banco), text(Tipo), text(Historico), text(Agencia), text(Conta)};
}

// Every check of a view row depends only on the row's bank, type, history,
// agency and account: the file's distinct keys tell the check account (the
// view's first row's) and which keys fail, so that only rows of those are
// read from the view.
struct KeyScan {
    // The lowest account found among the keys, or 0 when none of them has a registered account. It
    // is the account used to look for reconciled days and existing statements, whereas the row
    // checks use the one in the options.
    double checkAccount = 0;
    FaultyLines lines;
};

// Opens the key query, runs the row checks on each key and keeps the keys that fail. The messages
// themselves are thrown away, since validaImportacao produces them again from the full rows, with
// document and date.
KeyScan scanKeys(db::Database& database, const CheckOptions& options) {
    Statement keys(database, matchedKeysSql(database.dialect()));
    {
        // Lives only around the open, so its effect on the connection ends before the keys are
        // read and checked.
        const db::HashedDistinct hashed(database);
        keys.query.open();
    }
    const ViewColumns columns(keys.query);
    std::optional<double> firstAccount;
    KeyScan scan;
    QList<Inconsistency> scratch;
    for (keys.query.first(); !keys.query.eof(); keys.query.next()) {
        const db::Field& account = keys.query.field(columns.index[SequencialConta]);
        // Null accounts are skipped, so keys with null, 12 and 7 give 7. The comparison makes the
        // result independent of the order in which the keys arrive.
        if (!account.isNull() && (!firstAccount || account.asFloat() < *firstAccount))
            firstAccount = account.asFloat();
        RowChecks(keys.query, columns, options, scratch).run();
        if (!scratch.isEmpty()) {
            scan.lines.addKey(lineKeyOf(keys.query, columns));
            // Emptied after each failing key; otherwise every later key would find the old
            // messages and count as faulty too.
            scratch.clear();
        }
    }
    scan.checkAccount = firstAccount.value_or(0);
    return scan;
}

// Amounts stay whole cents until this point, so comparisons elsewhere are exact. 123456 becomes
// 1234.56 and then takes the mask's first section; a negative amount takes the second, with its
// minus sign.
QString money(qint64 cents) {
    return db::formatFloat(double(cents) / 100.0, QStringLiteral("#,0.00;-#,0.00"));
}

QString balanceAdvice() {
    return Texto::tr("O arquivo foi cortado ou alterado: solicitar ao banco um novo arquivo. ");
}

} // namespace

// Compares each statement of the file with its own declared figures, without touching the
// database. One statement can give two findings, for totals and for closing balance, both of type
// "S" and without history or document.
QList<Inconsistency> balanceInconsistencies(const QList<DeclaredStatement>& statements) {
    QList<Inconsistency> errors;
    for (const DeclaredStatement& s : statements) {
        // The finding is dated by the statement's last day, or by its closing date when it has no
        // valid last day.
        const QDate day = s.last.isValid() ? s.last : s.closingDate;
        // The message dereferences both declared totals, so a false answer here must imply that
        // both were given. An answer that cannot be decided has to stay distinct from false.
        if (s.totalsMatch() == false)
            errors.append(
                {Texto::tr("Os totais de débito e crédito do arquivo não conferem com os "
                           "lançamentos!"),
                 Texto::tr("O extrato da linha %1 informa débitos de %2 e créditos de %3; os "
                           "seus lançamentos somam débitos de %4 e créditos de %5. ")
                         .arg(s.firstLine)
                         .arg(money(*s.declaredDebitCents), money(*s.declaredCreditCents),
                              money(s.debitCents), money(s.creditCents)) +
                     balanceAdvice(),
                 QStringLiteral("S"), QVariant(), QVariant(), day});
        // The message spells out the sum: opening 1,000.00 with credits of 250.00 and debits of
        // 100.00 should end at 1,150.00. Opening, computed and declared closing are dereferenced,
        // so false must imply that all three exist.
        if (s.closingMatches() == false)
            errors.append(
                {Texto::tr("O saldo final informado no arquivo não confere com os lançamentos!"),
                 Texto::tr("O extrato da linha %1 começa com saldo de %2; com créditos de "
                           "%3 e débitos de %4 termina com %5, mas o arquivo informa saldo "
                           "final de %6. ")
                         .arg(s.firstLine)
                         .arg(money(*s.openingCents), money(s.creditCents), money(s.debitCents),
                              money(*s.computedClosing()), money(*s.closingCents)) +
                     balanceAdvice(),
                 QStringLiteral("S"), QVariant(), QVariant(), day});
    }
    return errors;
}

// Looks for breaks in the chain of balances, first between the stored statements and the file,
// then between the file's own days. The results are only returned: they are neither written to the
// error table nor counted in errorRows.
QList<Inconsistency> ImportChecks::balanceWarnings(const CheckOptions& options) {
    const DayBalances days = dayBalances(options.statements);
    if (days.isEmpty())
        return {};
    // The ascending order is relied on below: the first entry is where the file joins the stored
    // statements, and neighbours in the list are compared with each other.
    Statement staged(m_database, {QStringLiteral("SELECT DISTINCT T.DATA_LANCAMENTO"),
                                  QStringLiteral("  FROM ORVEX_FIN.TEMP_EXTRATO_BANCARIO T"),
                                  QStringLiteral(" ORDER BY T.DATA_LANCAMENTO")});
    staged.query.open();
    QList<QDate> stagedDays;
    for (staged.query.first(); !staged.query.eof(); staged.query.next())
        stagedDays << dayOf(staged.query.fieldByName(QStringLiteral("DATA_LANCAMENTO")));
    if (stagedDays.isEmpty())
        return {};

    const auto gap = [](const QDate& before, qint64 closing, const QDate& day, qint64 opening) {
        return Inconsistency{
            Texto::tr("Saldo inicial do arquivo não confere com o saldo final do extrato "
                      "anterior!"),
            Texto::tr("O extrato de %1 terminou com saldo de %2 e o arquivo começa o dia %3 "
                      "com saldo de %4. Verificar se falta o arquivo de algum dia ou se o "
                      "banco corrigiu o saldo. ")
                .arg(before.toString(DateFormat), money(closing), day.toString(DateFormat),
                     money(opening)),
            QStringLiteral("S"),
            QVariant(),
            QVariant(),
            day};
    };
    QList<Inconsistency> warnings;
    // The account's statement of the first staged day when it has one (a
    // file cut during the day goes on where the earlier one stopped, or
    // sends the day again from its start), else its latest before.
    const QDate first = stagedDays.first();
    // Without an opening balance for the first staged day there is nothing to compare with the
    // stored statements, so that half is skipped and the days within the file are still checked.
    const std::optional<qint64> opening = days.value(first).openingCents;
    if (opening) {
        Statement earlier(
            m_database,
            {QStringLiteral("SELECT E.DATA_MOVIMENTO, E.SALDO_INICIAL_BANCO, E.SALDO_FINAL_BANCO"),
             QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
             QStringLiteral(" WHERE E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
             QStringLiteral("   AND E.DATA_MOVIMENTO <= :DATA_MOVIMENTO"),
             QStringLiteral(" ORDER BY E.DATA_MOVIMENTO DESC")});
        earlier.query.setParam(QStringLiteral("CONTA"), options.account);
        earlier.query.setParam(QStringLiteral("DATA_MOVIMENTO"), first);
        earlier.query.open();
        // Only the first row counts. Descending order makes it the statement of the first staged
        // day itself if one is stored, else the nearest earlier one.
        if (!earlier.query.isEmpty()) {
            const auto cents = [&](const char* name) -> std::optional<qint64> {
                const db::Field& saldo = earlier.query.fieldByName(QLatin1String(name));
                if (saldo.isNull())
                    return std::nullopt;
                // Rounds instead of truncating, because 19.99 times 100 comes out slightly under
                // 1999 in binary and would lose a cent.
                return qint64(std::llround(saldo.asFloat() * 100.0));
            };
            const QDate day = dayOf(earlier.query.fieldByName(QStringLiteral("DATA_MOVIMENTO")));
            const std::optional<qint64> closing = cents("SALDO_FINAL_BANCO");
            // Suppose the stored day ran from 100.00 to 150.00. A file opening that day at 150.00
            // continues it, and one opening at 100.00 repeats it from the start, so neither warns;
            // opening at 120.00 does. A stored null opening never equals the file's, so it cannot
            // excuse a difference.
            const bool sameDayFromStart = day == first && cents("SALDO_INICIAL_BANCO") == opening;
            if (closing && *closing != *opening && !sameDayFromStart)
                warnings.append(gap(day, *closing, first, *opening));
        }
    }
    // Within the file: a statement that does not follow the one before.
    for (qsizetype i = 1; i < stagedDays.size(); ++i) {
        // Neighbours are staged days, not calendar days, so a Friday is compared directly with the
        // following Monday. When either balance is missing, that pair is passed over.
        const DayBalance before = days.value(stagedDays.at(i - 1));
        const DayBalance day = days.value(stagedDays.at(i));
        if (before.closingCents && day.openingCents && *before.closingCents != *day.openingCents)
            warnings.append(gap(stagedDays.at(i - 1), *before.closingCents, stagedDays.at(i),
                                *day.openingCents));
    }
    return warnings;
}

// Expects the comma-separated days that datasConciliadas produces and places them in the message
// as they are.
QString reconciledDatesWarning(const QString& dates) {
    return Texto::tr("Processo Cancelado!\n ATENÇÃO: este arquivo contem lançamentos do(s) "
                     "dia(s) %1 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. "
                     "Por favor verifique!")
        .arg(dates);
}

// Runs the whole validation in one transaction, from clearing the old list of days to writing the
// last finding. The outcome carries the number of findings written, the faulty keys and lines, the
// warnings and, if cancelled, the reconciled days.
CheckOutcome ImportChecks::validaImportacao(const CheckOptions& options) {
    db::Transaction transaction(m_database);
    CheckOutcome outcome;
    outcome.options = options;
    Statement clear(m_database, {QStringLiteral("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = "
                                                ":Chave")});
    // Must come before any day is listed, or days left from an earlier run under this key would be
    // reported for this file and could cancel it.
    clear.query.setParam(QStringLiteral("Chave"), ReconciledDatesKey);
    clear.query.execSQL();

    const KeyScan scan = scanKeys(m_database, options);
    outcome.lines = scan.lines;
    QList<Inconsistency> errors;
    // With no failing key, no row can fail either, so the view is not read at all.
    if (!scan.lines.isEmpty()) {
        Statement view(m_database, matchedViewCheckSql(m_database.dialect()));
        db::Query& q = view.query;
        // The query receives the same bank and account that RowChecks compares with. If the two
        // disagreed, a key could fail in the scan while its rows stayed out of the result.
        q.setParam(QStringLiteral("banco_exigido"), requiredBank(options));
        q.setParam(QStringLiteral("conta"), options.account);
        q.open();
        const ViewColumns columns(q);
        for (q.first(); !q.eof(); q.next())
            RowChecks(q, columns, options, errors).run();
    }
    // Days are listed whether or not the options ask to stop on them; only the test below depends
    // on that option.
    for (const QDate& day : reconciledDays(scan.checkAccount))
        listaDataConciliada(day);

    if (options.stopOnReconciled) {
        // Row findings are saved before the possible early return, so that a cancelled import
        // still leaves them for the clerk. Clearing the list afterwards keeps the final write from
        // storing them twice: three row findings now and one later give errorRows 4.
        gravaInconsistencias(errors);
        outcome.errorRows += int(errors.size());
        errors.clear();
        if (datasConciliadas(&outcome.reconciledDates)) {
            // The import stops; undoing its transaction is for whoever
            // opened it.
            transaction.commit();
            outcome.cancelled = true;
            return outcome;
        }
    }

    if (const std::optional<Inconsistency> exists = statementExists(scan.checkAccount)) {
        errors.append(*exists);
        // This finding belongs to a single line rather than to a key, so its document and date are
        // added to the faulty lines separately.
        outcome.lines.addLine(exists->numeroDocumento, exists->dataMovimento);
    }
    errors.append(balanceInconsistencies(options.statements));
    gravaInconsistencias(errors);
    outcome.errorRows += int(errors.size());
    outcome.warnings = balanceWarnings(options);
    transaction.commit();
    return outcome;
}

// Works out the faulty lines again from the current staging without writing findings or listing
// days. It covers failing keys and the existing-statement line; balance mismatches mark no line.
FaultyLines ImportChecks::faultyLines(const CheckOptions& options) {
    const KeyScan scan = scanKeys(m_database, options);
    FaultyLines lines = scan.lines;
    if (const std::optional<Inconsistency> exists = statementExists(scan.checkAccount))
        lines.addLine(exists->numeroDocumento, exists->dataMovimento);
    return lines;
}

// Reports at most one finding, and only when the latest staged day was keyed by hand for this
// account. Earlier staged days are not examined. The count is tested first because `latest` holds
// no day when the staging is empty.
std::optional<Inconsistency> ImportChecks::statementExists(double account) {
    const StagedDays days = ultimaDataExtrato();
    // An imported day takes the file's new lines.
    if (days.count == 0 || !keyedByHand(m_database, account, days.latest))
        return std::nullopt;
    Statement last(m_database, matchedViewLastRowSql(m_database.dialect()));
    db::Query& q = last.query;
    {
        const db::HashedDistinct hashed(m_database);
        q.open();
    }
    // Date, account and document all come from the view's last row, so the message and the line
    // marked as faulty refer to the same entry.
    const QDate day = dayOf(q.fieldByName(QStringLiteral("data_lancamento")));
    return Inconsistency{
        Texto::tr("Já Existe Extrato Bancário para essa Data e Conta!"),
        Texto::tr("Excluir o Extrato existente para a data %1 e Conta %2.")
            .arg(day.toString(DateFormat), q.fieldByName(QStringLiteral("conta")).asString()),
        QStringLiteral("C"),
        QVariant(),
        q.fieldByName(QStringLiteral("numero_documento")).value(),
        day};
}

void ImportChecks::gravaInconsistencias(const QList<Inconsistency>& rows) {
    if (rows.isEmpty())
        return;
    // The values in the add() call below follow this order, so a column added or moved here must
    // be matched there.
    static const QStringList columns = {QStringLiteral("erro"),
                                        QStringLiteral("solucao"),
                                        QStringLiteral("tipo"),
                                        QStringLiteral("historico"),
                                        QStringLiteral("numero_documento"),
                                        QStringLiteral("data_movimento")};
    db::BatchInsert insert(m_database, QStringLiteral("orvex_fin.temp_erro_extrato_bancario"),
                           columns);
    // A finding without a valid day stores a null date rather than a variant holding an invalid
    // one.
    for (const Inconsistency& row : rows)
        insert.add({row.erro, row.solucao, row.tipo, row.historico, row.numeroDocumento,
                    row.dataMovimento.isValid() ? QVariant(row.dataMovimento) : QVariant()});
    insert.finish();
}

// Answers for one day and, when its statement has situation "C", also adds the day to the list in
// CLAUSULA_IN. A day without a statement gives false and lists nothing.
bool ImportChecks::verificaExtratoConciliado(double account, const QDate& day) {
    Statement statement(m_database,
                        {QStringLiteral("SELECT E.SITUACAO"),
                         QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
                         QStringLiteral(" WHERE E.DATA_MOVIMENTO = :DATA_MOVIMENTO"),
                         QStringLiteral("   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA")});
    statement.query.setParam(QStringLiteral("DATA_MOVIMENTO"), day);
    statement.query.setParam(QStringLiteral("CONTA"), account);
    statement.query.open();
    if (statement.query.isEmpty() ||
        statement.query.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C"))
        return false;
    listaDataConciliada(day);
    return true;
}

// VerificaExtratoConciliado for every staged day at once: the days of the
// staging that have a reconciled statement of the account.
QList<QDate> ImportChecks::reconciledDays(double account) {
    // Unlike the single-day check, this one only returns the days; the caller lists them. A day
    // with several reconciled statements appears more than once, which the grouping in
    // datasConciliadas later evens out.
    Statement statement(
        m_database,
        {QStringLiteral("SELECT E.DATA_MOVIMENTO, E.SITUACAO"),
         QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
         QStringLiteral(" WHERE E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
         QStringLiteral("   AND E.DATA_MOVIMENTO IN (SELECT T.DATA_LANCAMENTO"),
         QStringLiteral("                              FROM ORVEX_FIN.TEMP_EXTRATO_BANCARIO T)")});
    statement.query.setParam(QStringLiteral("CONTA"), account);
    statement.query.open();
    QList<QDate> days;
    for (statement.query.first(); !statement.query.eof(); statement.query.next()) {
        if (statement.query.fieldByName(QStringLiteral("SITUACAO")).asString() ==
            QLatin1String("C"))
            days << dayOf(statement.query.fieldByName(QStringLiteral("DATA_MOVIMENTO")));
    }
    return days;
}

// Stores the day as dd/MM/yyyy text and does not look for an entry already there, so listing a day
// twice adds two rows.
void ImportChecks::listaDataConciliada(const QDate& day) {
    Statement insert(m_database, {QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , "
                                                 "CARACTER ) VALUES ( :CHAVE , :DADOS )")});
    insert.query.setParam(QStringLiteral("CHAVE"), ReconciledDatesKey);
    insert.query.setParam(QStringLiteral("DADOS"), day.toString(DateFormat));
    insert.query.execSQL();
}

ImportChecks::StagedDays ImportChecks::ultimaDataExtrato() {
    Statement statement(m_database,
                        {QStringLiteral("SELECT /*PRG# 26216*/ DISTINCT DATA_LANCAMENTO  "),
                         QStringLiteral("  FROM ORVEX_FIN.TEMP_EXTRATO_BANCARIO"),
                         QStringLiteral("ORDER BY DATA_LANCAMENTO")});
    statement.query.open();
    StagedDays days;
    // The query is distinct, so this counts days, not lines: forty lines over two days give 2.
    days.count = statement.query.recordCount();
    if (days.count > 0) {
        // The last row of the ascending order is the latest day. With an empty staging this is
        // skipped and `latest` keeps its default.
        statement.query.last();
        days.latest = dayOf(statement.query.fieldByName(QStringLiteral("DATA_LANCAMENTO")));
    }
    return days;
}

// Returns whether any day is listed and, if `dates` is given, fills it with the days joined by
// commas, or with empty text when there are none. Grouping removes repeats, and the order is that
// of the text, so the day of the month sorts first.
bool ImportChecks::datasConciliadas(QString* dates) {
    Statement statement(m_database, {QStringLiteral("SELECT E.CARACTER DADOS        "),
                                     QStringLiteral("  FROM ORVEX.CLAUSULA_IN E"),
                                     QStringLiteral(" WHERE E.CHAVE = 7             "),
                                     QStringLiteral("   AND E.CARACTER IS NOT NULL  "),
                                     QStringLiteral(" GROUP BY E.CARACTER"),
                                     QStringLiteral(" ORDER BY E.CARACTER")});
    statement.query.open();
    QStringList list;
    for (statement.query.first(); !statement.query.eof(); statement.query.next())
        list << statement.query.fieldByName(QStringLiteral("DADOS")).asString();
    if (dates)
        *dates = list.join(QLatin1Char(','));
    return !list.isEmpty();
}

// True as soon as the statement query returns a row for that account and day, whatever the
// statement's situation.
bool ImportChecks::extratoExiste(double account, const QDate& day) {
    Statement statement(m_database, extratoBancarioSql());
    statement.query.setParam(QStringLiteral("sequencial_conta_corrente"), account);
    statement.query.setParam(QStringLiteral("data_movimento"), day);
    statement.query.open();
    return !statement.query.isEmpty();
}

} // namespace importcore
