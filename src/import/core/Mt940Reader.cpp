#include "import/core/Mt940Reader.h"

#include "import/core/DecimalAmount.h"
#include "import/core/TextLines.h"
#include "import/core/Texto.h"

#include <optional>

namespace importcore {

namespace {

// One field of the message: its tag (":61:" gives "61") and its lines,
// the first without the tag.
struct Field {
    QString tag;
    int line = 0; // of the tag, counted from 1
    QStringList lines;
};

// A statement line's field as SWIFT writes it, taken apart.
struct Parsed61 {
    QDate value, booked;
    bool debit = false;
    bool reversal = false;
    qint64 cents = 0;
    QString reference;
    QString details;
};

QString cleaned(QStringView line) {
    QString text = line.toString();
    // Stray control bytes (a DOS end-of-file, a tab) stand for blanks.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return text;
}

[[noreturn]] void fail(int line, const QString& message) {
    throw ReadError(line, 0, message);
}

// "YYMMDD"; a day past the month's end is the month's last (banks write
// 30 February for month-end interest); anything else is no date.
QDate dayOf(QStringView text, int line) {
    bool okYear = false, okMonth = false, okDay = false;
    const int yy = text.mid(0, 2).toInt(&okYear);
    const int month = text.mid(2, 2).toInt(&okMonth);
    const int day = text.mid(4, 2).toInt(&okDay);
    if (text.size() != 6 || !okYear || !okMonth || !okDay || month < 1 || month > 12 || day < 1 ||
        day > 31)
        fail(line, Texto::tr("Data inválida: \"%1\".").arg(text.toString()));
    const int year = yy < 70 ? 2000 + yy : 1900 + yy;
    const QDate first(year, month, 1);
    return first.addDays(qMin(day, first.daysInMonth()) - 1);
}

qint64 amountOf(QStringView text, int line) {
    const std::optional<qint64> cents = decimalCents(text, QLatin1Char(','));
    if (!cents || !text.contains(QLatin1Char(',')))
        fail(line, Texto::tr("Valor inválido: \"%1\".").arg(text.toString()));
    return *cents;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// ":60F:C230131EUR1234,56": the mark, the day, the currency, the amount.
struct Balance {
    qint64 cents = 0;
    QDate date;
};
Balance balanceOf(const Field& field) {
    const QString text = field.lines.value(0).trimmed();
    const QChar mark = text.isEmpty() ? QChar() : text.at(0);
    if (text.size() < 11 || (mark != QLatin1Char('C') && mark != QLatin1Char('D')))
        fail(field.line, Texto::tr("Saldo inválido no campo :%1:.").arg(field.tag));
    Balance b;
    b.date = dayOf(QStringView(text).mid(1, 6), field.line);
    const qint64 cents = amountOf(QStringView(text).mid(10), field.line);
    b.cents = mark == QLatin1Char('D') ? -cents : cents;
    return b;
}

// :61: value date, [entry date], C/D/RC/RD, [funds code], amount, type,
// the owner's reference[//the bank's reference], and a second line of
// details.
Parsed61 line61(const Field& field) {
    const QString text = field.lines.value(0).trimmed();
    const int line = field.line;
    Parsed61 p;
    p.value = dayOf(QStringView(text).left(6), line);
    qsizetype at = 6;
    if (text.size() >= at + 4 && isDigit(text.at(at)) && isDigit(text.at(at + 3))) {
        bool okMonth = false, okDay = false;
        const int month = QStringView(text).mid(at, 2).toInt(&okMonth);
        const int day = QStringView(text).mid(at + 2, 2).toInt(&okDay);
        if (!okMonth || !okDay || month < 1 || month > 12 || day < 1 || day > 31)
            fail(line, Texto::tr("Data de lançamento inválida: \"%1\".").arg(text.mid(at, 4)));
        // The entry's year is the value date's, unless the two straddle
        // the turn of a year.
        int year = p.value.year();
        if (month - p.value.month() > 6)
            --year;
        else if (p.value.month() - month > 6)
            ++year;
        const QDate first(year, month, 1);
        p.booked = first.addDays(qMin(day, first.daysInMonth()) - 1);
        at += 4;
    } else {
        p.booked = p.value;
    }
    const QStringView rest = QStringView(text).mid(at);
    if (rest.startsWith(QLatin1String("RC")) || rest.startsWith(QLatin1String("RD"))) {
        // The reversal of a credit takes it off: a debit; of a debit, a credit.
        p.reversal = true;
        p.debit = rest.at(1) == QLatin1Char('C');
        at += 2;
    } else if (rest.startsWith(QLatin1Char('C')) || rest.startsWith(QLatin1Char('D'))) {
        p.debit = rest.at(0) == QLatin1Char('D');
        at += 1;
    } else {
        fail(line, Texto::tr("Indicador de débito ou crédito inválido no campo :61:."));
    }
    // The funds code: the third letter of the currency, when written.
    if (at < text.size() && text.at(at).isLetter())
        ++at;
    const qsizetype amountStart = at;
    while (at < text.size() && (isDigit(text.at(at)) || text.at(at) == QLatin1Char(',')))
        ++at;
    p.cents = amountOf(QStringView(text).mid(amountStart, at - amountStart), line);
    // The transaction type: a letter and three characters ("NTRF", "S051").
    at += 4;
    const QString references = at < text.size() ? text.mid(at) : QString();
    const qsizetype split = references.indexOf(QLatin1String("//"));
    const QString owner = (split < 0 ? references : references.left(split)).trimmed();
    const QString bank = split < 0 ? QString() : references.mid(split + 2).trimmed();
    p.reference = !bank.isEmpty()                                                    ? bank
                  : owner.compare(QLatin1String("NONREF"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                     : owner;
    p.details = field.lines.mid(1).join(QLatin1Char(' ')).simplified();
    return p;
}

// A structured :86: ("166?00GUTSCHRIFT?20…"): its posting text, purpose
// and counterpart, in that order. Nothing when it is free text.
std::optional<QString> structured86(const QString& text) {
    if (text.size() < 4 || !isDigit(text.at(0)) || !isDigit(text.at(1)) || !isDigit(text.at(2)) ||
        text.at(3) != QLatin1Char('?'))
        return std::nullopt;
    QStringList posting, purpose, name;
    const QStringList parts = text.mid(3).split(QLatin1Char('?'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const int code = part.left(2).toInt(&ok);
        if (!ok)
            continue;
        const QString value = part.mid(2);
        if (code == 0)
            posting.append(value);
        else if ((code >= 20 && code <= 29) || (code >= 60 && code <= 63))
            purpose.append(value);
        else if (code == 32 || code == 33)
            name.append(value);
    }
    return (posting + QStringList{purpose.join(QString())} + name).join(QLatin1Char(' '));
}

// The :86: lines as one text: a line the bank broke at the field's width
// (65, the tag included) goes on without a blank, a shorter one ended a
// word.
QString history86(const Field& field) {
    if (const std::optional<QString> text = structured86(field.lines.join(QString())))
        return text->simplified();
    QString text;
    qsizetype previous = 0;
    for (const QString& line : field.lines) {
        if (!text.isEmpty() && previous < 65)
            text += QLatin1Char(' ');
        text += line;
        // The first line's width counts its tag.
        previous = line.size() + (previous == 0 && text.size() == line.size() ? 4 : 0);
    }
    return text.simplified();
}

// A reversal says so in its text.
QString historyOf(bool reversal, const QString& text) {
    const QString history = reversal ? (QStringLiteral("ESTORNO ") + text).trimmed() : text;
    return history.left(HistoryLength);
}

class Mt940Walk {
public:
    StatementSet read(const QByteArray& bytes);

private:
    void field(const Field& f);
    void open(int line);
    void close();

    StatementSet m_set;
    bool m_open = false;
    StatementFile m_statement;
    DeclaredStatement m_declared;
    bool m_lastWas61 = false;
    bool m_lastReversal = false;
};

void Mt940Walk::open(int line) {
    close();
    m_open = true;
    m_statement = StatementFile();
    m_statement.layout = Layout::Mt940;
    m_declared = DeclaredStatement();
    m_declared.firstLine = line;
    m_lastWas61 = false;
}

void Mt940Walk::close() {
    if (!m_open)
        return;
    m_open = false;
    if (m_statement.accountId.isEmpty())
        fail(m_declared.firstLine, Texto::tr("Extrato sem o campo :25: (conta)."));
    m_declared.account = m_statement.accountId;
    m_statement.statements = {m_declared};
    m_set.statements.append(m_statement);
}

void Mt940Walk::field(const Field& f) {
    const QString& tag = f.tag;
    if (tag == QLatin1String("20")) {
        open(f.line);
        return;
    }
    if (tag == QLatin1String("25") && (!m_open || !m_statement.accountId.isEmpty()))
        open(f.line);
    if (!m_open)
        fail(f.line, Texto::tr("Campo :%1: fora de um extrato.").arg(tag));
    const bool was61 = m_lastWas61;
    m_lastWas61 = tag == QLatin1String("61");
    if (tag == QLatin1String("25")) {
        m_statement.accountId = f.lines.value(0).trimmed();
        if (m_statement.accountId.isEmpty())
            fail(f.line, Texto::tr("Extrato sem o campo :25: (conta)."));
    } else if (tag == QLatin1String("60F") || tag == QLatin1String("60M")) {
        const Balance b = balanceOf(f);
        m_declared.openingCents = b.cents;
        m_statement.openingBalanceCents = b.cents;
    } else if (tag == QLatin1String("62F") || tag == QLatin1String("62M")) {
        const Balance b = balanceOf(f);
        m_declared.closingCents = b.cents;
        m_declared.closingDate = b.date;
    } else if (tag == QLatin1String("61")) {
        if (m_statement.accountId.isEmpty())
            fail(f.line, Texto::tr("Extrato sem o campo :25: (conta)."));
        const Parsed61 p = line61(f);
        StatementLine line;
        line.fileLine = f.line;
        line.date = p.booked;
        line.amountCents = p.cents;
        line.type = p.debit ? QStringLiteral("D") : QStringLiteral("C");
        line.history = historyOf(p.reversal, p.details);
        m_lastReversal = p.reversal;
        line.id = p.reference;
        m_statement.lines.append(line);
        (p.debit ? m_statement.totalDebitCents : m_statement.totalCreditCents) += p.cents;
        m_declared.add(p.booked, p.debit ? -p.cents : p.cents, f.line, 0);
    } else if (tag == QLatin1String("86")) {
        // The information of the line before; after the closing it is the
        // statement's own and stays out.
        if (was61) {
            StatementLine& line = m_statement.lines.last();
            const QString text = history86(f);
            if (!text.isEmpty())
                line.history = historyOf(m_lastReversal, text);
        }
    } else if (tag == QLatin1String("34F") || tag == QLatin1String("13D") ||
               tag == QLatin1String("90D") || tag == QLatin1String("90C")) {
        m_set.final = false;
    }
}

// ":61:", ":28C:": a tag of two digits and a letter at most.
qsizetype tagEnd(const QString& line) {
    if (line.size() < 4 || line.at(0) != QLatin1Char(':') || !isDigit(line.at(1)) ||
        !isDigit(line.at(2)))
        return -1;
    qsizetype at = 3;
    if (at < line.size() && line.at(at).isLetter())
        ++at;
    return at < line.size() && line.at(at) == QLatin1Char(':') ? at : -1;
}

StatementSet Mt940Walk::read(const QByteArray& bytes) {
    m_set.layout = Layout::Mt940;
    const TextLines lines(bytes);
    std::optional<Field> current;
    bool anyField = false;
    const auto flush = [&] {
        if (current)
            field(*current);
        current.reset();
    };
    for (int i = 0; i < lines.count(); ++i) {
        QString line = cleaned(lines.line(i));
        // The network's envelope: "{1:F01…}{2:…}{4:" opens the text, "-}" ends it.
        if (line.startsWith(QLatin1Char('{'))) {
            const qsizetype text = line.indexOf(QLatin1String("{4:"));
            if (text < 0)
                continue;
            line = line.mid(text + 3);
        }
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String("-") || trimmed == QLatin1String("-}") ||
            trimmed.startsWith(QLatin1String("-}"))) {
            flush();
            close();
            continue;
        }
        const qsizetype end = tagEnd(line);
        if (end > 0) {
            flush();
            anyField = true;
            current = Field{line.mid(1, end - 1), i + 1, {line.mid(end + 1)}};
        } else if (current) {
            current->lines.append(line.trimmed().isEmpty() ? QString() : line);
        } else if (!trimmed.isEmpty()) {
            fail(i + 1, Texto::tr("Linha fora de um campo do MT940."));
        }
    }
    flush();
    close();
    if (!anyField)
        fail(0, Texto::tr("O arquivo não é um extrato MT940."));
    return m_set;
}

} // namespace

StatementSet readMt940(const QByteArray& bytes) {
    return Mt940Walk().read(bytes);
}

} // namespace importcore
