/*
 * Cuts a file's bytes into line spans, settles one encoding for the whole file and decodes a line
 * when it is asked for. The constructor does the checks and the encoding decision; line() then
 * relies on the flags it left. Decoded text sits in one shared buffer, so a FixedLine built on a
 * line's view must be finished with before the next line() call. FixedLine turns character columns
 * into UTF-16 positions, with a table of offsets when the caller passes `wide`.
 */
#include "import/core/TextLines.h"
#include "import/core/Texto.h"

#include "import/core/StatementFile.h"

#include <QStringDecoder>

#include <algorithm>

namespace importcore {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned
// bytes keep their own code, as Windows converts them.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Latin-1 first, at the speed of its vector loop, then the bytes where
// Windows-1252 differs, if the file has any.
QChar* fromWindows1252(QByteArrayView bytes, QChar* out, bool c1) {
    QStringDecoder latin1(QStringDecoder::Latin1);
    QChar* const end = latin1.appendToBuffer(out, bytes);
    if (c1) {
        // Latin-1 keeps a byte's value as the character's code, so the code less 0x80 is the index
        // in the table: 0x93 reads entry 19.
        for (QChar* c = out; c != end; ++c) {
            if (c->unicode() >= 0x80 && c->unicode() < 0xA0)
                *c = QChar(cp1252High[c->unicode() - 0x80]);
        }
    }
    return end;
}

bool hasHighBytes(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

void refuseNul(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf('\0');
    if (at < 0)
        return;
    const qsizetype lineStart = bytes.lastIndexOf('\n', at) + 1;
    const int line = int(bytes.left(at).count('\n')) + 1;
    throw ReadError(line, int(at - lineStart) + 1, Texto::tr("O arquivo não é um arquivo texto!"));
}

} // namespace

TextLines::TextLines(const QByteArray& bytes) : m_bytes(bytes) {
    if (bytes.isEmpty())
        throw ReadError(0, 0, Texto::tr("O arquivo está vazio!"));
    refuseNul(bytes);
    // A byte-order mark is no part of the first line of a UTF-8 file.
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    // Pure ASCII reads the same in both encodings, so such a file skips the UTF-8 check and
    // isUtf8() stays false.
    if (hasHighBytes(bytes)) {
        m_utf8 = true;
        if (bytes.startsWith("\xEF\xBB\xBF"))
            start = 3;
    }
    m_lines.reserve(size_t(bytes.count('\n')) + 1);
    while (start < size) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? size : end + 1;
        if (end < 0)
            end = size;
        // For "ab", CR, LF, "cd" the first span is start 0, length 2, since the CR is dropped, and
        // the second is start 4, length 2, ended by the file itself.
        qsizetype length = end - start;
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        m_lines.push_back({start, length});
        start = next;
    }
    // UTF-8 when every line is: no multi-byte character spans a line end.
    if (m_utf8) {
        // Stateless makes a sequence cut off at the line's end an error instead of carrying it
        // into the next line.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        for (const Span& span : m_lines) {
            m_line.resize(span.length);
            utf8.appendToBuffer(m_line.data(),
                                QByteArrayView(bytes).sliced(span.start, span.length));
            if (utf8.hasError()) {
                m_utf8 = false;
                break;
            }
        }
        // The file is not UTF-8 after all, so the three bytes skipped as a mark are text again: a
        // first span of start 3, length 10 becomes start 0, length 13. A file of nothing but the
        // mark has no span.
        if (!m_utf8 && !m_lines.empty() && m_lines.front().start == 3) {
            m_lines.front().start = 0;
            m_lines.front().length += 3;
        }
    }
    m_c1 = !m_utf8 && std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0;
    });
    // Only four-byte UTF-8 sequences give characters of two UTF-16 units.
    m_wide = m_utf8 && std::any_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0xF0; });
}

QStringView TextLines::line(int index) const {
    const Span& span = m_lines[size_t(index)];
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(span.start, span.length);
    // The buffer grows but never shrinks here, so the length of the returned view comes from the
    // decoder's end and not from m_line.size().
    if (m_line.size() < span.length)
        m_line.resize(span.length);
    QChar* const begin = m_line.data();
    QChar* end = nullptr;
    if (m_utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        end = utf8.appendToBuffer(begin, bytes);
    } else {
        end = fromWindows1252(bytes, begin, m_c1);
    }
    return QStringView(begin, end - begin);
}

FixedLine::FixedLine(QStringView text, int number, bool wide) : m_text(text), m_number(number) {
    if (!wide) {
        m_length = int(text.size());
        return;
    }
    // Records where each character starts, a surrogate pair counting as one column: a letter, a
    // pair and a letter give offsets 0, 1, 3 and length 3.
    for (qsizetype i = 0; i < text.size(); ++i) {
        m_offsets.push_back(i);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    m_length = int(m_offsets.size());
}

qsizetype FixedLine::offset(int column) const {
    if (m_offsets.empty())
        return column - 1;
    // The column just past the last one maps to the end of the text, which columns() needs to
    // close a range that reaches the line's end.
    return column - 1 < m_length ? m_offsets[size_t(column - 1)] : m_text.size();
}

QStringView FixedLine::columns(int first, int last) const {
    // A range that does not fit entirely gives an empty view, not the part that exists.
    if (first < 1 || last < first || last > m_length)
        return {};
    const qsizetype from = offset(first);
    return m_text.mid(from, offset(last + 1) - from);
}

} // namespace importcore
