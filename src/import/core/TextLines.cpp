#include "import/core/TextLines.h"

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

QString fromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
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
    throw ReadError(line, int(at - lineStart) + 1,
                    QStringLiteral("O arquivo não é um arquivo texto!"));
}

} // namespace

TextLines::TextLines(const QByteArray& bytes) {
    if (bytes.isEmpty())
        throw ReadError(0, 0, QStringLiteral("O arquivo está vazio!"));
    refuseNul(bytes);
    if (hasHighBytes(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(bytes);
        if (!utf8.hasError()) {
            m_utf8 = true;
            m_text = std::move(decoded);
            // A byte-order mark is no part of the first line.
            if (m_text.startsWith(QChar(0xFEFF)))
                m_text.remove(0, 1);
        }
    }
    if (!m_utf8)
        m_text = fromWindows1252(bytes);
    // Only four-byte UTF-8 sequences give characters of two UTF-16 units.
    m_wide = m_utf8 && std::any_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0xF0; });

    m_lines.reserve(size_t(bytes.count('\n')) + 1);
    const qsizetype size = m_text.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? size : end + 1;
        if (end < 0)
            end = size;
        qsizetype length = end - start;
        if (length > 0 && m_text[end - 1] == QLatin1Char('\r'))
            --length;
        m_lines.push_back({start, length});
        start = next;
    }
}

QStringView TextLines::line(int index) const {
    const Span& span = m_lines[size_t(index)];
    return QStringView(m_text).mid(span.start, span.length);
}

FixedLine::FixedLine(QStringView text, int number, bool wide) : m_text(text), m_number(number) {
    if (!wide) {
        m_length = int(text.size());
        return;
    }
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
    return column - 1 < m_length ? m_offsets[size_t(column - 1)] : m_text.size();
}

QStringView FixedLine::columns(int first, int last) const {
    if (first < 1 || last < first || last > m_length)
        return {};
    const qsizetype from = offset(first);
    return m_text.mid(from, offset(last + 1) - from);
}

} // namespace importcore
