/*
 * Settles the encoding of a file's bytes and converts between those bytes and text.
 * normalizeOfxBytes() comes first, since detection and decoding expect no byte order mark;
 * detectOfxCharset() then judges the whole data, and its answer is handed to decodeOfxText() for
 * each piece. One table of 32 characters serves both directions of Windows-1252.
 */
#include "import/core/OfxCharset.h"

#include <QStringDecoder>

#include <cstring>

namespace importcore {

namespace {

// Windows-1252 characters of bytes 0x80 to 0x9F; the five unassigned bytes
// keep their C1 control code, as Windows itself maps them.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Length of the UTF-8 sequence starting at p, 0 when it is not valid
// (overlong forms, surrogates and values past U+10FFFF included).
int utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    // Reads p[0] unchecked, so p must be before end.
    const unsigned char c = p[0];
    int length;
    // Bounds for the second byte, narrowed after four lead bytes: E0 and F0 raise the lower one
    // against overlong forms, ED lowers the upper one against surrogates, and F4 against values
    // past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length test has to come first: it keeps p[1] and the loop below from reading past the
    // end.
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

OfxCharset detectOfxCharset(QByteArrayView data) {
    auto p = reinterpret_cast<const unsigned char*>(data.data());
    const auto end = p + data.size();
    bool multibyte = false;
    while (p < end) {
        if (*p < 0x80) {
            // Most of a statement is ASCII: skip it eight bytes at a time.
            while (end - p >= 32) {
                quint64 words[4];
                std::memcpy(words, p, sizeof words);
                // A set top bit marks a non-ASCII byte. The break leaves p at the start of this
                // block, and the loop below steps to the exact byte.
                if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL)
                    break;
                p += 32;
            }
            while (p < end && *p < 0x80)
                ++p;
            continue;
        }
        const int length = utf8SequenceLength(p, end);
        // One invalid sequence decides for the whole file, even after valid multibyte characters.
        if (length == 0)
            return OfxCharset::Windows1252;
        multibyte = true;
        p += length;
    }
    // Pure ASCII lands on Windows-1252, which decodes it to the same text.
    return multibyte ? OfxCharset::Utf8 : OfxCharset::Windows1252;
}

QString decodeOfxText(QByteArrayView bytes, OfxCharset charset) {
    if (charset == OfxCharset::Utf8)
        return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // The cast to unsigned matters where char is signed, or the range test would miss these
        // bytes. Byte 0x80 takes entry 0, U+20AC; 0xE9 is outside the table and becomes U+00E9
        // directly.
        const auto c = static_cast<unsigned char>(byte);
        *out++ = (c >= 0x80 && c <= 0x9F) ? QChar(kHighControls[c - 0x80]) : QChar(c);
    }
    return text;
}

QByteArray normalizeOfxBytes(const QByteArray& data) {
    if (data.startsWith("\xEF\xBB\xBF"))
        return data.mid(3);
    const bool littleEndian = data.startsWith("\xFF\xFE");
    if (littleEndian || data.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE
                                            : QStringConverter::Utf16BE);
        // The two mark bytes are skipped, as the byte order is already chosen.
        const QString text = decoder.decode(QByteArrayView(data).sliced(2));
        return text.toUtf8();
    }
    return data;
}

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = char(u);
        } else {
            // The index found gives the byte: U+2019 is entry 18, so it is written as 0x92.
            for (int i = 0; i < 32; ++i) {
                if (kHighControls[i] == u) {
                    byte = char(0x80 + i);
                    break;
                }
            }
        }
        *out++ = byte;
    }
    return bytes;
}

} // namespace importcore
