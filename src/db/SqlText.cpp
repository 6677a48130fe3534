/*
 * Turns named parameters into '?' markers in one pass from left to right. At each position the
 * scanner picks one branch, which copies or replaces a stretch and moves m_pos past it, so the
 * inside of quotes, comments and dollar bodies is never searched for parameters. For example "a =
 * :X and b = :x" gives "a = ? and b = ?", names [X] and markers [0, 0].
 */
#include "db/SqlText.h"

namespace db {
namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Scanner {
public:
    explicit Scanner(const QString& text) : m_text(text) { m_out.positional.reserve(text.size()); }

    SqlText run() {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            // At the last character next is a null QChar, which fits no test below, so a trailing
            // ':' or '-' is copied as plain text.
            const QChar next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : QChar();
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                copyQuoted(c);
            else if (c == QLatin1Char('-') && next == QLatin1Char('-'))
                copyComment(QStringLiteral("\n"));
            else if (c == QLatin1Char('/') && next == QLatin1Char('*'))
                copyComment(QStringLiteral("*/"));
            else if (c == QLatin1Char('$') && dollarTag())
                continue;
            else if (c == QLatin1Char(':') && isNameChar(next))
                parameter();
            else if (c == QLatin1Char(':') &&
                     (next == QLatin1Char(':') || next == QLatin1Char('=')))
                copy(2, true);
            else
                copy(1, !c.isSpace());
        }
        // The result is moved out, so a scanner serves a single run.
        return std::move(m_out);
    }

private:
    void copy(qsizetype count, bool meaningful) {
        m_out.positional += QStringView(m_text).mid(m_pos, count);
        m_pos += count;
        if (meaningful)
            m_out.blank = false;
    }

    // Copies from the current position through the end marker (or to the end).
    void copyUntil(const QString& end, qsizetype skip, bool meaningful) {
        const qsizetype found = m_text.indexOf(end, m_pos + skip);
        const qsizetype stop = found < 0 ? m_text.size() : found + end.size();
        copy(stop - m_pos, meaningful);
    }

    // Comments reach the server without '?' and ':', which the Qt drivers
    // would take for parameters of their own.
    void copyComment(const QString& end) {
        const qsizetype start = m_out.positional.size();
        const bool blank = m_out.blank;
        copyUntil(end, 2, false);
        m_out.blank = blank;
        for (qsizetype i = start; i < m_out.positional.size(); ++i)
            if (m_out.positional[i] == QLatin1Char('?') || m_out.positional[i] == QLatin1Char(':'))
                m_out.positional[i] = QLatin1Char(' ');
    }

    // A doubled quote stays inside the text, so 'it''s' is copied as one piece; without a closing
    // quote the rest of the statement is copied.
    void copyQuoted(QChar quote) {
        qsizetype i = m_pos + 1;
        while (i < m_text.size()) {
            if (m_text[i] == quote) {
                if (i + 1 < m_text.size() && m_text[i + 1] == quote) { // doubled quote
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            ++i;
        }
        copy(i - m_pos, true);
    }

    // A PostgreSQL body such as $$ ... $$ or $fn$ ... $fn$.
    bool dollarTag() {
        // A '$' inside a name, as in a$b$c, opens no body.
        if (m_pos > 0 && isNameChar(m_text[m_pos - 1]))
            return false;
        qsizetype i = m_pos + 1;
        while (i < m_text.size() && isNameChar(m_text[i]) && !m_text[i].isDigit())
            ++i;
        if (i >= m_text.size() || m_text[i] != QLatin1Char('$'))
            return false;
        // The tag keeps both dollar signs, so a body opened by $fn$ runs on past any $$ within it.
        const QString tag = m_text.mid(m_pos, i - m_pos + 1);
        copyUntil(tag, tag.size(), true);
        return true;
    }

    void parameter() {
        qsizetype end = m_pos + 1;
        while (end < m_text.size() && isNameChar(m_text[end]))
            ++end;
        const QString name = m_text.mid(m_pos + 1, end - m_pos - 1);
        int index = m_out.indexOf(name);
        if (index < 0) {
            index = int(m_out.names.size());
            m_out.names.append(name);
        }
        // A repeated name adds a marker but no second entry in names.
        m_out.markers.push_back(index);
        m_out.positional += QLatin1Char('?');
        m_out.blank = false;
        m_pos = end;
    }

    // Only a reference: the text has to outlive the scanner.
    const QString& m_text;
    qsizetype m_pos = 0;
    SqlText m_out;
};

} // namespace

SqlText SqlText::parse(const QString& text) {
    return Scanner(text).run();
}

int SqlText::indexOf(const QString& name) const {
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace db
