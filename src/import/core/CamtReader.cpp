/*
 * Reads a camt.053 or camt.052 XML document in one forward pass and builds a StatementSet from its
 * booked entries, batch details and declared balances. The loop in read keeps the path of open
 * elements; start resets the record an opening element begins, leaf files a text under the field
 * its path names, and end closes the record into its parent. Transactions thus go into their
 * entry, entries into the statement, and the statement into the set. Bad content throws ReadError,
 * so a partly filled set is not returned.
 */
#include "import/core/CamtReader.h"

#include "import/core/DecimalAmount.h"
#include "import/core/Texto.h"

#include <QXmlStreamReader>

#include <optional>

namespace importcore {

namespace {

// The optional cents tells a balance without an amount from a balance of zero.
struct Balance {
    QString code;
    std::optional<qint64> cents;
    bool debit = false;
    QDate date;
    int line = 0;
};

// Raw texts of one TxDtls; amount and direction are parsed only when the entry turns out to be a
// batch.
struct Transaction {
    QString amount, direction, text, reference, name;
};

// The texts stay unparsed until the entry ends, because its status decides first whether they
// matter: a pending entry with an odd amount or date is counted and does not stop the import.
struct Entry {
    int line = 0;
    QString amount, direction, status, reversal, booked, valued;
    QString serviceRef, entryRef, additional;
    QString domain, family, subFamily, proprietary;
    int batchCount = 0;
    QList<Transaction> transactions;
};

// The reader's walk through the document: the path of local names from the
// root, and what the statement and entry being read have gathered so far.
class CamtWalk {
public:
    explicit CamtWalk(const QByteArray& bytes) : m_xml(bytes) {}

    StatementSet read();

private:
    bool at(std::initializer_list<QLatin1StringView> tail) const;
    // Callers rely on this not returning: amountOf dereferences its optional right after the call.
    [[noreturn]] void fail(int line, const QString& message) const {
        throw ReadError(line, 0, message);
    }
    QDate dateOf(const QString& text, int line) const;
    qint64 amountOf(const QString& text, int line) const;
    bool debitOf(const QString& indicator, int line) const;

    void start();
    void leaf(const QString& text);
    void end();
    void endBalance();
    void endEntry();
    void endStatement();

    QXmlStreamReader m_xml;
    QList<QString> m_path;
    StatementSet m_set;
    // True between the opening and closing tags of a Stmt or Rpt; outside them start, leaf and end
    // ignore what they meet, such as the message header.
    bool m_inStatement = false;
    StatementFile m_statement;
    DeclaredStatement m_declared;
    std::optional<Balance> m_opening, m_closing, m_interim;
    Balance m_balance;
    Entry m_entry;
    Transaction m_transaction;
};

QString notCamt() {
    return Texto::tr("O arquivo não é um extrato camt.053 ou camt.052 (ISO 20022).");
}

// Drops blank parts and collapses inner whitespace, line breaks included, so optional parts leave
// no double spaces: "A", "" and " B  C " give "A B C".
QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept.append(part.simplified());
    return kept.join(QLatin1Char(' '));
}

// True when the path ends in these names, in this order. On Document/BkToCstmrStmt/Stmt/Ntry/Amt
// the tail Ntry, Amt matches; an Amt directly below TxDtls does not match it. The size check keeps
// the start index from going negative.
bool CamtWalk::at(std::initializer_list<QLatin1StringView> tail) const {
    if (qsizetype(tail.size()) > m_path.size())
        return false;
    qsizetype i = m_path.size() - qsizetype(tail.size());
    for (const QLatin1StringView name : tail)
        if (m_path.at(i++) != name)
            return false;
    return true;
}

// The day is taken as written, with no time zone conversion: "2024-03-15T23:30:00-03:00" gives 15
// March.
QDate CamtWalk::dateOf(const QString& text, int line) const {
    // A DtTm carries the day in its first ten characters.
    const QDate date = QDate::fromString(text.trimmed().left(10), Qt::ISODate);
    if (!date.isValid())
        fail(line, Texto::tr("Data inválida: \"%1\".").arg(text.trimmed()));
    return date;
}

// The parser takes no sign, so "-10.00" fails here; the direction comes from the indicator alone.
qint64 CamtWalk::amountOf(const QString& text, int line) const {
    const std::optional<qint64> cents = decimalCents(QStringView(text).trimmed(), QLatin1Char('.'));
    if (!cents)
        fail(line, Texto::tr("Valor inválido: \"%1\".").arg(text.trimmed()));
    return *cents;
}

// A missing indicator arrives as an empty text and throws like an unknown code, since a guessed
// side would turn the sign of the amount.
bool CamtWalk::debitOf(const QString& indicator, int line) const {
    const QString code = indicator.trimmed();
    if (code == QLatin1String("DBIT"))
        return true;
    if (code != QLatin1String("CRDT"))
        fail(line, Texto::tr("Indicador de débito ou crédito inválido: \"%1\".").arg(code));
    return false;
}

// Runs once the new name is on the path. Whole records are replaced, so an optional field missing
// from this element cannot keep the value of the one before.
void CamtWalk::start() {
    const int line = int(m_xml.lineNumber());
    if (at({QLatin1StringView("Stmt")}) || at({QLatin1StringView("Rpt")})) {
        m_inStatement = true;
        m_statement = StatementFile();
        m_statement.layout = Layout::Camt;
        m_declared = DeclaredStatement();
        m_declared.firstLine = line;
        m_opening.reset();
        m_closing.reset();
        m_interim.reset();
    } else if (!m_inStatement) {
        return;
    } else if (at({QLatin1StringView("Bal")})) {
        m_balance = Balance();
        m_balance.line = line;
    } else if (at({QLatin1StringView("Ntry")})) {
        m_entry = Entry();
        m_entry.line = line;
    } else if (at({QLatin1StringView("NtryDtls"), QLatin1StringView("TxDtls")})) {
        m_transaction = Transaction();
    }
}

// Gets only non-blank texts, while the ending element is still last on the path. The first path
// that matches takes the text, so the direct children of Ntry are settled before the looser tests
// under TxDtls.
void CamtWalk::leaf(const QString& text) {
    if (!m_inStatement)
        return;
    using L = QLatin1StringView;
    const QStringView name = m_path.last();
    // The paths start at the statement itself, so accounts of other parties inside an entry do not
    // match.
    if (at({L("Stmt"), L("Acct"), L("Id"), L("IBAN")}) ||
        at({L("Rpt"), L("Acct"), L("Id"), L("IBAN")}) ||
        at({L("Stmt"), L("Acct"), L("Id"), L("Othr"), L("Id")}) ||
        at({L("Rpt"), L("Acct"), L("Id"), L("Othr"), L("Id")})) {
        // The first identification read stays; a later one does not replace it.
        if (m_statement.accountId.isEmpty())
            m_statement.accountId = text.trimmed();
        return;
    }
    // Balances.
    if (at({L("Bal"), L("Tp"), L("CdOrPrtry"), L("Cd")}) ||
        at({L("Bal"), L("Tp"), L("CdOrPrtry"), L("Prtry")}))
        m_balance.code = text.trimmed();
    else if (at({L("Bal"), L("Amt")}))
        m_balance.cents = amountOf(text, int(m_xml.lineNumber()));
    else if (at({L("Bal"), L("CdtDbtInd")}))
        m_balance.debit = debitOf(text, int(m_xml.lineNumber()));
    else if (at({L("Bal"), L("Dt"), L("Dt")}) || at({L("Bal"), L("Dt"), L("DtTm")}))
        m_balance.date = dateOf(text, int(m_xml.lineNumber()));
    // Entries.
    else if (at({L("Ntry"), L("Amt")}))
        m_entry.amount = text;
    else if (at({L("Ntry"), L("CdtDbtInd")}))
        m_entry.direction = text;
    else if (at({L("Ntry"), L("Sts")}) || at({L("Ntry"), L("Sts"), L("Cd")}))
        m_entry.status = text.trimmed();
    else if (at({L("Ntry"), L("RvslInd")}))
        m_entry.reversal = text.trimmed();
    else if (at({L("Ntry"), L("BookgDt"), L("Dt")}) || at({L("Ntry"), L("BookgDt"), L("DtTm")}))
        m_entry.booked = text;
    else if (at({L("Ntry"), L("ValDt"), L("Dt")}) || at({L("Ntry"), L("ValDt"), L("DtTm")}))
        m_entry.valued = text;
    else if (at({L("Ntry"), L("AcctSvcrRef")}))
        m_entry.serviceRef = text.trimmed();
    else if (at({L("Ntry"), L("NtryRef")}))
        m_entry.entryRef = text.trimmed();
    else if (at({L("Ntry"), L("AddtlNtryInf")}))
        m_entry.additional = text;
    else if (at({L("Ntry"), L("BkTxCd"), L("Domn"), L("Cd")}))
        m_entry.domain = text.trimmed();
    else if (at({L("BkTxCd"), L("Domn"), L("Fmly"), L("Cd")}))
        m_entry.family = text.trimmed();
    else if (at({L("BkTxCd"), L("Domn"), L("Fmly"), L("SubFmlyCd")}))
        m_entry.subFamily = text.trimmed();
    else if (at({L("Ntry"), L("BkTxCd"), L("Prtry"), L("Cd")}))
        m_entry.proprietary = text.trimmed();
    else if (at({L("NtryDtls"), L("Btch"), L("NbOfTxs")}))
        m_entry.batchCount = text.trimmed().toInt();
    // A transaction of the entry's details.
    else if (m_path.contains(L("TxDtls"))) {
        // Ustrd may repeat and its pieces are joined in reading order, while AddtlTxInf serves
        // only if no text came before it. The paths of Amt are spelled out because a transaction
        // can hold other amounts, such as the instructed one. Of the names under RltdPties the
        // first stays.
        if (name == L("Ustrd"))
            m_transaction.text = joined({m_transaction.text, text});
        else if (name == L("AddtlTxInf") && m_transaction.text.isEmpty())
            m_transaction.text = text;
        else if (name == L("Amt") &&
                 (at({L("TxDtls"), L("Amt")}) || at({L("AmtDtls"), L("TxAmt"), L("Amt")})))
            m_transaction.amount = text;
        else if (at({L("TxDtls"), L("CdtDbtInd")}))
            m_transaction.direction = text;
        else if (at({L("Refs"), L("EndToEndId")}) || at({L("Refs"), L("AcctSvcrRef")}))
            m_transaction.reference = text.trimmed();
        else if (name == L("Nm") && m_path.contains(L("RltdPties")) && m_transaction.name.isEmpty())
            m_transaction.name = text.trimmed();
    }
}

// Runs before the name leaves the path, since at has to see the element that is ending.
void CamtWalk::end() {
    if (!m_inStatement)
        return;
    if (at({QLatin1StringView("Stmt")}) || at({QLatin1StringView("Rpt")}))
        endStatement();
    else if (at({QLatin1StringView("Bal")}))
        endBalance();
    else if (at({QLatin1StringView("Ntry")}))
        endEntry();
    else if (at({QLatin1StringView("NtryDtls"), QLatin1StringView("TxDtls")}))
        m_entry.transactions.append(m_transaction);
}

// OPBD wins in either order: a PRCD read before it is replaced, one read after it is skipped.
// Balances with other codes are dropped, but still need an amount.
void CamtWalk::endBalance() {
    if (!m_balance.cents)
        fail(m_balance.line, Texto::tr("Saldo sem valor."));
    const QString& code = m_balance.code;
    // The opening of the day; the previous day's closing stands in for it.
    if (code == QLatin1String("OPBD") ||
        (code == QLatin1String("PRCD") && (!m_opening || m_opening->code != QLatin1String("OPBD"))))
        m_opening = m_balance;
    else if (code == QLatin1String("CLBD"))
        m_closing = m_balance;
    else if (code == QLatin1String("ITBD"))
        m_interim = m_balance;
}

// Makes one StatementLine of the gathered texts, plus one BatchDetail per listed transaction of a
// batch. An entry without a status counts as booked.
void CamtWalk::endEntry() {
    // Pending and informational entries may never be booked.
    if (!m_entry.status.isEmpty() && m_entry.status != QLatin1String("BOOK")) {
        ++m_set.pending;
        return;
    }
    const int line = m_entry.line;
    if (m_entry.amount.trimmed().isEmpty())
        fail(line, Texto::tr("Lançamento sem valor."));
    const qint64 cents = amountOf(m_entry.amount, line);
    // A reversal's indicator already gives the direction it moves the
    // balance: it is taken as it stands.
    const bool debit = debitOf(m_entry.direction, line);
    // The value date serves only when there is no booking date.
    const QString day = m_entry.booked.isEmpty() ? m_entry.valued : m_entry.booked;
    if (day.trimmed().isEmpty())
        fail(line, Texto::tr("Lançamento sem data."));
    const QDate date = dateOf(day, line);

    // The domain codes are joined as in PMNT/RCDT/ESCT; the proprietary code is used only when no
    // domain was read.
    QString code;
    if (!m_entry.domain.isEmpty())
        code =
            QStringList{m_entry.domain, m_entry.family, m_entry.subFamily}.join(QLatin1Char('/'));
    else
        code = m_entry.proprietary;
    // Either sign is enough: a count above 1 with no transactions listed gives the batch text and
    // no details. A count that is not a number reads as 0.
    const bool batch = m_entry.batchCount > 1 || m_entry.transactions.size() > 1;
    QString text;
    if (batch) {
        for (const Transaction& t : std::as_const(m_entry.transactions)) {
            BatchDetail detail;
            // Equal to the fileLine of the entry's StatementLine, which ties the detail to it.
            // Details enter no total, so a batch counts once, by the entry's own amount.
            detail.entryLine = line;
            // Here 0 means that the transaction gives no amount; a missing direction takes the
            // entry's.
            detail.amountCents = t.amount.trimmed().isEmpty() ? 0 : amountOf(t.amount, line);
            detail.type =
                t.direction.trimmed().isEmpty()
                    ? QString(debit ? QLatin1Char('D') : QLatin1Char('C'))
                    : QString(debitOf(t.direction, line) ? QLatin1Char('D') : QLatin1Char('C'));
            detail.text = joined({t.name, t.text});
            detail.reference = t.reference;
            m_set.details.append(detail);
        }
        // With 12 declared and 3 listed the text is "LOTE 12 TRANSACOES"; with none declared and 3
        // listed it says 3.
        const int count = qMax(m_entry.batchCount, int(m_entry.transactions.size()));
        text = m_entry.additional.trimmed().isEmpty()
                   ? QStringLiteral("LOTE %1 TRANSACOES").arg(count)
                   : m_entry.additional;
    } else {
        // Without any transaction value(0) gives a blank one, and the text falls back to the
        // entry's additional information.
        const Transaction only = m_entry.transactions.value(0);
        text = only.text.trimmed().isEmpty() ? m_entry.additional : only.text;
    }
    const bool reversal =
        m_entry.reversal == QLatin1String("true") || m_entry.reversal == QLatin1String("1");

    StatementLine entry;
    entry.fileLine = line;
    entry.date = date;
    entry.amountCents = cents;
    entry.type = debit ? QStringLiteral("D") : QStringLiteral("C");
    // The code goes last, so a history longer than HistoryLength loses it first and keeps the
    // reversal mark.
    entry.history =
        joined({reversal ? QStringLiteral("ESTORNO") : QString(), text, code}).left(HistoryLength);
    entry.id = m_entry.serviceRef.isEmpty() ? m_entry.entryRef : m_entry.serviceRef;
    // The statement's totals are unsigned per side, while add takes a signed amount: a debit of
    // 10.00 adds 1000 to totalDebitCents and passes -1000. The add throws with this entry's line
    // when the sums pass the limit.
    m_statement.lines.append(entry);
    (debit ? m_statement.totalDebitCents : m_statement.totalCreditCents) += cents;
    m_declared.add(date, debit ? -cents : cents, line, 0);
}

void CamtWalk::endStatement() {
    m_inStatement = false;
    if (m_statement.accountId.isEmpty())
        fail(m_declared.firstLine, Texto::tr("Extrato sem a identificação da conta (IBAN ou "
                                             "outra)."));
    m_declared.account = m_statement.accountId;
    // The dereference needs cents to be set: endBalance refuses a balance without an amount before
    // storing it.
    const auto signedCents = [](const Balance& b) { return b.debit ? -*b.cents : *b.cents; };
    if (m_opening) {
        m_declared.openingCents = signedCents(*m_opening);
        m_statement.openingBalanceCents = *m_declared.openingCents;
    }
    // The interim balance stands in only when no CLBD was read; with neither, the closing stays
    // unset.
    const std::optional<Balance>& closing = m_closing ? m_closing : m_interim;
    if (closing) {
        m_declared.closingCents = signedCents(*closing);
        m_declared.closingDate = closing->date;
    }
    m_statement.statements = {m_declared};
    m_set.statements.append(m_statement);
}

StatementSet CamtWalk::read() {
    m_set.layout = Layout::Camt;
    // With namespace processing off, an undeclared prefix is no error and the names keep their
    // prefixes, which are cut below.
    m_xml.setNamespaceProcessing(false);
    bool rootSeen = false;
    // The text of the element that ends; a container's is blank and
    // no path of a text ends in a container.
    QString text;
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The local name, whatever the prefix: no namespace is looked up.
            const QStringView qualified = m_xml.qualifiedName();
            // "doc:Ntry" becomes "Ntry"; without a colon indexOf gives -1, and mid(0) keeps the
            // whole name.
            m_path.append(qualified.mid(qualified.indexOf(QLatin1Char(':')) + 1).toString());
            text.clear();
            if (m_path.size() == 1 && m_path.first() != QLatin1String("Document"))
                throw ReadError(int(m_xml.lineNumber()), 0, notCamt());
            // The element below the root tells the kind of message, and a foreign one is refused
            // before its content is read.
            if (m_path.size() == 2) {
                if (m_path.last() == QLatin1String("BkToCstmrAcctRpt"))
                    m_set.final = false;
                else if (m_path.last() != QLatin1String("BkToCstmrStmt"))
                    throw ReadError(int(m_xml.lineNumber()), 0, notCamt());
                rootSeen = true;
            }
            start();
        } else if (token == QXmlStreamReader::Characters) {
            // Appended, because one text can arrive in several tokens, for example around a CDATA
            // section.
            text += m_xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // Both leaf and end need the name still on the path, so it is removed last. Clearing
            // the text in between keeps a child's text from being taken for its parent's.
            if (m_inStatement && !text.trimmed().isEmpty())
                leaf(text);
            text.clear();
            end();
            m_path.removeLast();
        }
    }
    // An error before the message element was reached is reported as a file of another kind, not
    // as a damaged camt.
    if (m_xml.hasError()) {
        if (!rootSeen)
            throw ReadError(0, 0, notCamt());
        throw ReadError(int(m_xml.lineNumber()), int(m_xml.columnNumber()),
                        Texto::tr("O arquivo camt não é um XML bem formado."));
    }
    if (!rootSeen)
        throw ReadError(0, 0, notCamt());
    return m_set;
}

} // namespace

StatementSet readCamt(const QByteArray& bytes) {
    return CamtWalk(bytes).read();
}

} // namespace importcore
