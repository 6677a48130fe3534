/*
 * Cuts the bytes of an OFX file into tokens, one for each call of next(), which moves m_pos past
 * what it returns. Tokens carry offsets into the data, not copies of it. markupAt decides whether
 * a "<" opens markup or is plain text, and leaves a tag it recognises in m_tag and m_tagAt for
 * next() to pick up. Comments and declarations are skipped, while a construct without its
 * terminator comes back as Unterminated and ends the input.
 */
#include "import/core/OfxTokenizer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace importcore {

namespace {

// Classes of the bytes that names are made of, looked up in one step.
enum : unsigned char { NameStart = 1, NameChar = 2 };

// A letter or underscore gets both bits (3), a digit, dot, hyphen or colon only NameChar (2), and
// other bytes 0.
constexpr std::array<unsigned char, 256> nameClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool inside = start || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
        classes[size_t(c)] = (start ? NameStart : 0) | (inside ? NameChar : 0);
    }
    return classes;
}

constexpr std::array<unsigned char, 256> kNameClasses = nameClasses();

bool isNameStart(char c) {
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be a negative
    // index.
    return kNameClasses[static_cast<unsigned char>(c)] & NameStart;
}

bool isNameChar(char c) {
    return kNameClasses[static_cast<unsigned char>(c)] & NameChar;
}

// OFX names are short; a longer run of letters is text, and scanning it as
// a name twice would cost time on a junk file.
constexpr qsizetype kMaxNameLength = 64;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool OfxTokenizer::markupAt(qsizetype at) {
    if (at + 1 >= m_data.size())
        return false;
    const char c = m_data[at + 1];
    // Accepted without looking for the terminator, so an unclosed one is reported as Unterminated
    // instead of passing for text.
    if (c == '!' || c == '?')
        return true;
    // The tag found here is kept for next(), which would parse it again.
    if (!tagAt(at, m_tag))
        return false;
    m_tagAt = at;
    return true;
}

// A start, end or empty tag at `at`: "<", an optional "/", a name, blanks,
// an optional "/" and ">". Anything else there is text.
bool OfxTokenizer::tagAt(qsizetype at, OfxToken& token) const {
    // The token is filled along the way, so after a false result its name range may have changed
    // and must not be used.
    const qsizetype size = m_data.size();
    qsizetype p = at + 1;
    const bool closing = p < size && m_data[p] == '/';
    if (closing)
        ++p;
    if (p >= size || !isNameStart(m_data[p]))
        return false;
    token.nameBegin = p;
    // One character beyond the limit is scanned to tell the cases apart: a name of 64 characters
    // passes, one of 65 or more is refused below.
    const qsizetype nameLimit = std::min(size, p + kMaxNameLength + 1);
    while (p < nameLimit && isNameChar(m_data[p]))
        ++p;
    if (p - token.nameBegin > kMaxNameLength)
        return false;
    token.nameEnd = p;
    while (p < size && isBlank(m_data[p]))
        ++p;
    bool empty = false;
    if (!closing && p < size && m_data[p] == '/') {
        empty = true;
        ++p;
    }
    // A tag with attributes stops here at the first attribute and is therefore text.
    if (p >= size || m_data[p] != '>')
        return false;
    token.kind = closing ? OfxToken::Kind::EndTag
                         : (empty ? OfxToken::Kind::EmptyTag : OfxToken::Kind::StartTag);
    token.offset = at;
    // The empty text range marks the byte after ">", where next() resumes. For "<A>" at offset 10
    // the name is 11 to 12 and this is 13.
    token.textBegin = token.textEnd = p + 1;
    return true;
}

OfxToken OfxTokenizer::delimited(qsizetype contentBegin, const char* terminator,
                                 OfxToken::Kind kind) {
    OfxToken token;
    token.offset = m_pos;
    const QByteArrayView rest = m_data.sliced(contentBegin);
    // The search starts after the opener, so the dashes of "<!--" cannot count as part of "-->".
    const qsizetype found = rest.indexOf(QByteArrayView(terminator));
    if (found < 0) {
        token.kind = OfxToken::Kind::Unterminated;
        // With the position at the end, the following call of next() gives the end token.
        m_pos = m_data.size();
        return token;
    }
    token.kind = kind;
    token.textBegin = contentBegin;
    token.textEnd = contentBegin + found;
    m_pos = token.textEnd + qsizetype(std::strlen(terminator));
    return token;
}

OfxToken OfxTokenizer::next() {
    const qsizetype size = m_data.size();
    while (m_pos < size) {
        if (m_data[m_pos] != '<' || !markupAt(m_pos)) {
            // Blanks alone between markup are layout.
            qsizetype blanks = m_pos;
            while (blanks < size && isBlank(m_data[blanks]))
                ++blanks;
            // Blanks are dropped only when markup follows; before text, or at the end of the data,
            // they stay in the text token.
            if (blanks > m_pos && blanks < size && m_data[blanks] == '<' && markupAt(blanks)) {
                m_pos = blanks;
                continue;
            }
            // Text runs to the next "<" that starts markup.
            OfxToken token;
            token.kind = OfxToken::Kind::Text;
            token.offset = token.textBegin = m_pos;
            // The first byte is already known not to open markup, so the search starts after it.
            // In "A < B</X>" the "<" at 2 is passed over and the text ends at 5, before "</X>".
            qsizetype p = m_pos + 1;
            while (p < size) {
                const void* lt = std::memchr(m_data.data() + p, '<', size_t(size - p));
                if (!lt) {
                    p = size;
                    break;
                }
                p = static_cast<const char*>(lt) - m_data.data();
                if (markupAt(p))
                    break;
                ++p;
            }
            token.textEnd = m_pos = p;
            return token;
        }
        const char kind = m_pos + 1 < size ? m_data[m_pos + 1] : '\0';
        if (kind == '!') {
            const QByteArrayView rest = m_data.sliced(m_pos);
            // Comments and CDATA are tested before the general declaration, which ends at the
            // first ">" and would cut "<!-- a > b -->" short.
            if (rest.startsWith("<!--")) {
                const OfxToken comment = delimited(m_pos + 4, "-->", OfxToken::Kind::Text);
                if (comment.kind == OfxToken::Kind::Unterminated)
                    return comment;
                // Text on both sides of a comment comes out as two Text tokens, which the caller
                // has to join.
                continue; // comments say nothing
            }
            if (rest.startsWith("<![CDATA["))
                return delimited(m_pos + 9, "]]>", OfxToken::Kind::CData);
            const OfxToken declaration = delimited(m_pos + 2, ">", OfxToken::Kind::Text);
            if (declaration.kind == OfxToken::Kind::Unterminated)
                return declaration;
            continue; // <!DOCTYPE ...> and the like
        }
        if (kind == '?')
            return delimited(m_pos + 2, "?>", OfxToken::Kind::Instruction);
        OfxToken token;
        // markupAt has accepted this position and it is neither "!" nor "?", so a complete tag
        // stands here.
        if (m_tagAt == m_pos)
            token = m_tag;
        else
            tagAt(m_pos, token);
        m_pos = token.textBegin;
        return token;
    }
    OfxToken end;
    end.offset = size;
    return end;
}

} // namespace importcore
