#include "import/core/OfxParser.h"
#include "import/core/Texto.h"

#include "import/core/AmountLimit.h"

#include "import/core/OfxValues.h"
#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <algorithm>
#include <cstring>

namespace importcore {

namespace {

// Names the walk knows; every other name is interned after these.
enum Name : int {
    OFX,
    STMTRS,
    CCSTMTRS,
    BANKACCTFROM,
    CCACCTFROM,
    BANKTRANLIST,
    STMTTRN,
    LEDGERBAL,
    // Aggregates whose elements belong to something else.
    BANKACCTTO,
    CCACCTTO,
    PAYEE,
    CURRENCY,
    ORIGCURRENCY,
    AVAILBAL,
    BALLIST,
    INVSTMTRS,
    // Elements (values).
    TRNTYPE,
    DTPOSTED,
    DTUSER,
    TRNAMT,
    FITID,
    CHECKNUM,
    REFNUM,
    NAME,
    PAYEEID,
    MEMO,
    BANKID,
    BRANCHID,
    ACCTID,
    ACCTTYPE,
    BALAMT,
    DTASOF,
    KnownNames
};

constexpr const char* kNames[KnownNames] = {
    "OFX",       "STMTRS",     "CCSTMTRS", "BANKACCTFROM", "CCACCTFROM", "BANKTRANLIST", "STMTTRN",
    "LEDGERBAL", "BANKACCTTO", "CCACCTTO", "PAYEE",        "CURRENCY",   "ORIGCURRENCY", "AVAILBAL",
    "BALLIST",   "INVSTMTRS",  "TRNTYPE",  "DTPOSTED",     "DTUSER",     "TRNAMT",       "FITID",
    "CHECKNUM",  "REFNUM",     "NAME",     "PAYEEID",      "MEMO",       "BANKID",       "BRANCHID",
    "ACCTID",    "ACCTTYPE",   "BALAMT",   "DTASOF"};

bool isElement(int name) {
    return name >= TRNTYPE && name < KnownNames;
}

bool isForeign(int name) {
    return name >= BANKACCTTO && name <= INVSTMTRS;
}

bool isStatement(int name) {
    return name == STMTRS || name == CCSTMTRS;
}

// Longer values are no statement text; refusing them keeps a junk file
// from turning into huge strings.
constexpr qsizetype kMaxValueBytes = 64 * 1024;

// Distinct values kept for sharing; past this a file's values are unique.
constexpr qsizetype kPoolLimit = 4096;

QString tagText(int name) {
    return QStringLiteral("<%1>").arg(QLatin1String(kNames[name]));
}

// How often a byte occurs, eight bytes at a time: lines are counted over
// the whole file.
qsizetype countByte(QByteArrayView bytes, char byte) {
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 pattern = 0x0101010101010101ULL * static_cast<unsigned char>(byte);
    qsizetype count = 0, at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + at, 8);
        const quint64 x = word ^ pattern;                       // zero bytes where the byte is
        const quint64 zero = ~(((x & low7) + low7) | x | low7); // 0x80 per match
        // Sum the marks in the top byte: no popcount instruction is assumed.
        count += qsizetype(((zero >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; at < bytes.size(); ++at)
        count += bytes.at(at) == byte;
    return count;
}

bool isBlankText(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

} // namespace

OfxParser::OfxParser(const QByteArray& data, const OfxOptions& options)
    : m_data(normalizeOfxBytes(data)), m_options(options), m_tokenizer(m_data) {
    for (int i = 0; i < KnownNames; ++i)
        m_knownByLength[std::strlen(kNames[i])].push_back(i);
    m_openCount.assign(KnownNames, 0);
    if (!m_data.contains('\n') && m_data.contains('\r'))
        m_lineBreak = '\r';
}

OfxToken OfxParser::nextToken() {
    if (m_hasPushedBack) {
        m_hasPushedBack = false;
        return m_pushedBack;
    }
    return m_tokenizer.next();
}

int OfxParser::intern(const OfxToken& tag) {
    // The tokenizer keeps names short.
    const qsizetype length = std::min<qsizetype>(tag.nameEnd - tag.nameBegin, kNameBuffer);
    char upper[kNameBuffer];
    const char* source = m_data.constData() + tag.nameBegin;
    for (qsizetype i = 0; i < length; ++i) {
        const char c = source[i];
        upper[i] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    for (const int known : m_knownByLength[size_t(length)]) {
        if (std::memcmp(upper, kNames[known], size_t(length)) == 0)
            return known;
    }
    const QByteArray key = QByteArray::fromRawData(upper, length);
    const auto found = m_names.constFind(key);
    if (found != m_names.cend())
        return found.value();
    const int id = int(m_openCount.size());
    m_names.insert(QByteArray(upper, length), id);
    m_openCount.push_back(0);
    return id;
}

// Whether two tags carry the same name, letter case aside.
bool OfxParser::sameName(const OfxToken& a, const OfxToken& b) const {
    const qsizetype length = a.nameEnd - a.nameBegin;
    if (b.nameEnd - b.nameBegin != length)
        return false;
    const char* x = m_data.constData() + a.nameBegin;
    const char* y = m_data.constData() + b.nameBegin;
    for (qsizetype i = 0; i < length; ++i) {
        if ((x[i] | 0x20) != (y[i] | 0x20))
            return false;
    }
    return true;
}

OfxDocument OfxParser::parse() {
    m_document.charset = detectOfxCharset(m_data);
    // A NUL is no text, whatever element holds it: refused as the
    // fixed-width readers refuse it.
    if (const qsizetype nul = m_data.indexOf('\0'); nul >= 0) {
        const int line = lineAt(nul);
        throw ReadError(line, columnAt(nul), Texto::tr("O arquivo não é um arquivo texto!"));
    }
    for (;;) {
        const OfxToken token = nextToken();
        switch (token.kind) {
        case OfxToken::Kind::End: {
            // A file cut short would give a shorter statement.
            for (auto frame = m_stack.crbegin(); frame != m_stack.crend(); ++frame) {
                if (frame->context != Context::Foreign &&
                    (isStatement(frame->name) || frame->name == BANKTRANLIST ||
                     frame->name == STMTTRN))
                    fail(m_data.size(),
                         Texto::tr("o arquivo termina dentro de %1, aberto na linha %2.")
                             .arg(tagText(frame->name))
                             .arg(lineAt(frame->offset)));
            }
            while (!m_stack.empty())
                pop();
            for (OfxStatement& s : m_document.statements) {
                qint64 sum = 0;
                for (const TOFXItem& item : s.Items)
                    sum += item.Value;
                if (s.HasBalance)
                    s.InitialBalance = s.FinalBalance - sum;
            }
            return m_document;
        }
        case OfxToken::Kind::Unterminated:
            fail(token.offset, Texto::tr("comentário, seção CDATA, instrução ou declaração "
                                         "sem fim."));
        case OfxToken::Kind::Text:
        case OfxToken::Kind::CData:
        case OfxToken::Kind::Instruction:
            break; // between elements: layout, or header before <OFX>
        case OfxToken::Kind::EndTag: {
            if (m_document.started)
                endElement(intern(token));
            break;
        }
        case OfxToken::Kind::EmptyTag: {
            const int name = intern(token);
            if (!m_document.started || m_stack.empty())
                break;
            if (isElement(name)) {
                Value value;
                value.offset = token.offset;
                value.tagEnd = token.textBegin;
                value.closed = true;
                leaf(name, value);
            }
            break;
        }
        case OfxToken::Kind::StartTag: {
            const int name = intern(token);
            if (!m_document.started) {
                if (name != OFX)
                    break;
                readHeader(token.offset);
                m_document.started = true;
            }
            if (m_stack.empty() && name != OFX)
                break; // after </OFX>
            Value value;
            value.offset = token.offset;
            value.tagEnd = token.textBegin;
            OfxToken after = nextToken();
            bool blank = true;
            qsizetype bytes = 0;
            while (after.kind == OfxToken::Kind::Text || after.kind == OfxToken::Kind::CData) {
                const QByteArrayView part =
                    QByteArrayView(m_data).sliced(after.textBegin, after.textEnd - after.textBegin);
                if (after.kind == OfxToken::Kind::CData || !isBlankText(part))
                    blank = false;
                bytes += part.size();
                if (isElement(name) && bytes > kMaxValueBytes)
                    fail(token.offset,
                         Texto::tr("o valor de %1 é longo demais.").arg(tagText(name)));
                value.parts.append(after);
                after = nextToken();
            }
            const bool closing = after.kind == OfxToken::Kind::EndTag && sameName(token, after);
            if (isElement(name) || (!blank && name >= KnownNames) || (blank && closing)) {
                // A value, closed or not; an unknown element with text is one too.
                value.closed = closing;
                if (!closing) {
                    m_pushedBack = after;
                    m_hasPushedBack = true;
                }
                if (isElement(name))
                    leaf(name, value);
            } else {
                startElement(name, token.offset);
                m_pushedBack = after;
                m_hasPushedBack = true;
            }
            break;
        }
        }
    }
}

// FormatLing: what follows ENCODING in the header, in the SGML form
// ("ENCODING:UTF-8") or in an XML declaration (encoding="UTF-8").
void OfxParser::readHeader(qsizetype end) {
    const QByteArray header = m_data.left(end).toUpper();
    const qsizetype at = header.indexOf("ENCODING");
    if (at < 0)
        return;
    qsizetype p = at + 8;
    while (p < end && (header[p] == ' ' || header[p] == '\t'))
        ++p;
    if (p < end && (header[p] == ':' || header[p] == '='))
        ++p;
    while (p < end && (header[p] == ' ' || header[p] == '"' || header[p] == '\''))
        ++p;
    qsizetype stop = p;
    while (stop < end && !QByteArrayView("\"' \t\r\n?>").contains(header[stop]))
        ++stop;
    m_document.formatLing = QString::fromLatin1(m_data.mid(p, stop - p));
}

void OfxParser::startElement(int name, qsizetype offset) {
    // Aggregates of these kinds never nest: one that opens while another
    // is open closes it (files that leave out an end tag).
    if (name < KnownNames && name != OFX && !isForeign(name)) {
        const bool open = isStatement(name) ? (m_openCount[STMTRS] + m_openCount[CCSTMTRS] > 0)
                                            : m_openCount[name] > 0;
        if (open) {
            while (!m_stack.empty()) {
                const int top = m_stack.back().name;
                pop();
                if (top == name || (isStatement(name) && isStatement(top)))
                    break;
            }
        }
    }
    const Context parent = m_stack.empty() ? Context::Body : m_stack.back().context;
    Context context = parent;
    if (parent != Context::Foreign) {
        if (isForeign(name))
            context = Context::Foreign;
        else if (isStatement(name))
            context = Context::Statement;
        else if (name == BANKACCTFROM || name == CCACCTFROM)
            context = Context::Account;
        else if (name == BANKTRANLIST)
            context = Context::TranList;
        else if (name == STMTTRN)
            context = Context::Transaction;
        else if (name == LEDGERBAL)
            context = Context::Ledger;
    }
    m_stack.push_back({name, context, offset});
    ++m_openCount[size_t(name)];

    if (context == Context::Foreign)
        return;
    if (isStatement(name)) {
        OfxStatement started;
        started.CreditCard = name == CCSTMTRS;
        if (started.CreditCard)
            started.AccountType = QStringLiteral("CREDITCARD");
        started.Line = lineAt(offset);
        m_document.statements.append(started);
        m_statement = m_document.statements.size() - 1;
    } else if (name == STMTTRN) {
        statement(offset);
        m_pending = Pending();
        m_pending.offset = offset;
        m_pending.item.Line = lineAt(offset);
        m_inTransaction = true;
    }
}

void OfxParser::endElement(int name) {
    if (size_t(name) >= m_openCount.size() || m_openCount[size_t(name)] == 0)
        return; // the end of a value already read, or of nothing open
    while (!m_stack.empty()) {
        const int top = m_stack.back().name;
        pop();
        if (top == name)
            break;
    }
}

void OfxParser::pop() {
    const Frame frame = m_stack.back();
    m_stack.pop_back();
    --m_openCount[size_t(frame.name)];
    if (frame.context == Context::Foreign)
        return;
    if (frame.name == STMTTRN && m_inTransaction)
        finishTransaction();
    else if (isStatement(frame.name) || frame.name == OFX)
        m_statement = -1;
}

// The statement that elements met now belong to; elements outside any
// STMTRS still form one, so that a sloppy file loses nothing.
OfxStatement& OfxParser::statement(qsizetype offset) {
    if (m_statement < 0) {
        OfxStatement implicit;
        implicit.Line = lineAt(offset);
        m_document.statements.append(implicit);
        m_statement = m_document.statements.size() - 1;
    }
    return m_document.statements[m_statement];
}

void OfxParser::leaf(int name, const Value& value) {
    if (m_stack.empty())
        return;
    switch (m_stack.back().context) {
    case Context::Transaction:
        if (m_inTransaction)
            transactionLeaf(name, value);
        break;
    case Context::Account:
        accountLeaf(name, value);
        break;
    case Context::Ledger:
        // A balance it cannot read is left out: the file then declares none.
        if (name == BALAMT) {
            if (const auto cents = ofxAmountCents(text(value))) {
                if (!amountFits(*cents))
                    fail(value.tagEnd, amountOverLimit(*cents));
                OfxStatement& s = statement(value.offset);
                s.FinalBalance = *cents;
                s.HasBalance = true;
            }
        } else if (name == DTASOF) {
            if (const auto day = ofxDate(text(value)))
                statement(value.offset).BalanceDate = *day;
        }
        break;
    default:
        break;
    }
}

void OfxParser::accountLeaf(int name, const Value& value) {
    OfxStatement& s = statement(value.offset);
    if (name == BANKID) {
        bool ok = false;
        const qint64 bank = text(value).toLongLong(&ok);
        s.BankID = ok && bank > 0 ? bank : 0;
    } else if (name == ACCTID) {
        s.AccountID = applyOfxAccountMask(m_options.accountMask, text(value));
    } else if (name == ACCTTYPE) {
        s.AccountType = text(value);
    }
}

void OfxParser::transactionLeaf(int name, const Value& value) {
    Pending& p = m_pending;
    TOFXItem& item = p.item;
    // A second value of a field that decides the entry is a contradiction,
    // not something to choose from.
    auto set = [&](bool& has, auto current, auto next) {
        if (has && current != next)
            fail(value.offset, Texto::tr("%1 aparece duas vezes na transação, com valores "
                                         "diferentes.")
                                   .arg(tagText(name)));
        has = true;
        return next;
    };
    switch (name) {
    case TRNTYPE:
        item.MovType = set(p.hasType, item.MovType, shared(m_types, text(value)));
        break;
    case DTPOSTED: {
        const QByteArrayView plain = plainBytes(value);
        auto date = plain.isEmpty() ? std::optional<QDate>() : ofxDate(plain);
        if (!date) {
            const QString written = text(value);
            date = ofxDate(written);
            if (!date)
                fail(value.tagEnd, Texto::tr("a data \"%1\" de <DTPOSTED> não é uma data válida.")
                                       .arg(written.left(40)));
        }
        if (!readableDay(*date))
            fail(value.tagEnd,
                 Texto::tr("a data \"%1\" de <DTPOSTED> não está entre %2 e %3.")
                     .arg(text(value).left(40), firstReadableDay(), lastReadableDay()));
        item.MovDate = set(p.hasDate, item.MovDate, *date);
        break;
    }
    case TRNAMT: {
        auto cents = ofxPlainAmountCents(plainBytes(value));
        if (!cents) {
            const QString written = text(value);
            cents = ofxAmountCents(written);
            if (!cents)
                fail(value.tagEnd, Texto::tr("o valor \"%1\" de <TRNAMT> não é um valor válido.")
                                       .arg(written.left(40)));
        }
        if (!amountFits(*cents))
            fail(value.tagEnd, amountOverLimit(*cents));
        item.Value = set(p.hasAmount, item.Value, *cents);
        break;
    }
    case FITID: {
        QString id = text(value);
        // Some banks write the identifier with a leading hyphen inside
        // closed tags: every hyphen becomes a blank.
        if (value.closed && id.startsWith(QLatin1Char('-')))
            id = id.replace(QLatin1Char('-'), QLatin1Char(' ')).trimmed();
        item.ID = set(p.hasId, item.ID, id);
        break;
    }
    case CHECKNUM:
        if (p.checkNumber.isEmpty())
            p.checkNumber = text(value);
        break;
    case REFNUM:
        if (p.reference.isEmpty())
            p.reference = text(value);
        break;
    case MEMO:
        if (item.Desc.isEmpty())
            item.Desc = shared(m_memos, memo(value));
        break;
    default:
        break; // DTUSER, NAME, PAYEEID and the rest are not kept
    }
}

void OfxParser::finishTransaction() {
    m_inTransaction = false;
    Pending& p = m_pending;
    const auto missing = [&](const char* tag) {
        fail(p.offset, Texto::tr("a transação não tem <%1>.").arg(QLatin1String(tag)));
    };
    if (!p.hasType)
        missing("TRNTYPE");
    if (!p.hasDate)
        missing("DTPOSTED");
    if (!p.hasAmount)
        missing("TRNAMT");
    p.item.Document = p.reference.isEmpty() ? p.checkNumber : p.reference;
    statement(p.offset).Items.append(std::move(p.item));
}

// The bytes of a value written as plain text (no CDATA, no references),
// blanks around it left out; an empty view for any other value.
QByteArrayView OfxParser::plainBytes(const Value& value) const {
    if (value.parts.size() != 1 || value.parts.front().kind != OfxToken::Kind::Text)
        return {};
    const OfxToken& part = value.parts.front();
    const QByteArrayView bytes =
        QByteArrayView(m_data).sliced(part.textBegin, part.textEnd - part.textBegin).trimmed();
    return bytes.contains('&') ? QByteArrayView() : bytes;
}

QString OfxParser::text(const Value& value) const {
    QString result;
    const QByteArrayView plain = plainBytes(value);
    if (!plain.isEmpty()) {
        result = decodeOfxText(plain, m_document.charset);
    } else {
        for (const OfxToken& part : value.parts) {
            const QByteArrayView bytes =
                QByteArrayView(m_data).sliced(part.textBegin, part.textEnd - part.textBegin);
            const QString decoded = decodeOfxText(bytes, m_document.charset);
            result += part.kind == OfxToken::Kind::CData ? decoded : resolveOfxEntities(decoded);
        }
    }
    // Blanks of every kind (a no-break space too) around the value.
    if (!result.isEmpty() && (result.front().isSpace() || result.back().isSpace()))
        result = result.trimmed();
    return result;
}

// Values that repeat through a statement (transaction types, memos) share
// one string, which keeps a long statement small.
QString OfxParser::shared(QHash<QString, QString>& pool, const QString& text) {
    const auto found = pool.constFind(text);
    if (found != pool.cend())
        return found.value();
    if (pool.size() < kPoolLimit)
        pool.insert(text, text);
    return text;
}

// The memo; without its end tag and with a memo end column set for the
// account, only the text up to two columns before it on the tag's line
// (banks that pad the line with other data).
QString OfxParser::memo(const Value& value) {
    if (value.closed || m_options.memoEndColumn == 0 || value.parts.isEmpty())
        return text(value);
    const OfxToken& first = value.parts.front();
    if (first.kind != OfxToken::Kind::Text || first.textBegin != value.tagEnd)
        return text(value);
    QByteArrayView rest =
        QByteArrayView(m_data).sliced(first.textBegin, first.textEnd - first.textBegin);
    const qsizetype lineEnd = std::min(rest.indexOf('\n') < 0 ? rest.size() : rest.indexOf('\n'),
                                       rest.indexOf('\r') < 0 ? rest.size() : rest.indexOf('\r'));
    const QString line = decodeOfxText(rest.first(lineEnd), m_document.charset);
    const qsizetype keep = m_options.memoEndColumn - 1 - columnAt(value.tagEnd);
    return resolveOfxEntities(line.left(std::max<qsizetype>(keep, 0))).trimmed();
}

int OfxParser::lineAt(qsizetype offset) {
    if (offset < m_countedTo) {
        m_countedTo = 0;
        m_line = 1;
    }
    m_line += int(
        countByte(QByteArrayView(m_data).sliced(m_countedTo, offset - m_countedTo), m_lineBreak));
    m_countedTo = offset;
    return m_line;
}

// Column of a byte offset on its line, counted in characters from 1. Goes
// on from the previous answer, so a file on one long line stays linear.
int OfxParser::columnAt(qsizetype offset) {
    qsizetype from = offset < m_columnOffset ? 0 : m_columnOffset;
    int column = offset < m_columnOffset ? 1 : m_column;
    qsizetype start = offset;
    while (start > from && m_data[start - 1] != '\n' && m_data[start - 1] != '\r')
        --start;
    if (start > from || start == 0) {
        from = start;
        column = 1;
    }
    const QByteArrayView between = QByteArrayView(m_data).sliced(from, offset - from);
    if (m_document.charset == OfxCharset::Windows1252)
        column += int(between.size());
    else
        column += int(std::count_if(between.begin(), between.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    m_columnOffset = offset;
    m_column = column;
    return column;
}

void OfxParser::fail(qsizetype offset, const QString& what) {
    const int line = lineAt(offset);
    const int column = columnAt(offset);
    throw ReadError(line, column,
                    Texto::tr("Arquivo OFX inválido na linha %1, coluna %2: %3")
                        .arg(line)
                        .arg(column)
                        .arg(what));
}

} // namespace importcore
