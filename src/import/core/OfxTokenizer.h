#pragma once

#include <QByteArrayView>

namespace importcore {

// One piece of an OFX file. Offsets are byte offsets into the data.
struct OfxToken {
    enum class Kind {
        StartTag,     // <NAME>; name is [nameBegin, nameEnd)
        EndTag,       // </NAME>
        EmptyTag,     // <NAME/>
        Text,         // character data up to the next markup, entities unresolved
        CData,        // <![CDATA[...]]>: content is [textBegin, textEnd)
        Instruction,  // <?...?>: content is [textBegin, textEnd)
        Unterminated, // a comment, CDATA section, instruction or declaration without its end
        End
    };
    Kind kind = Kind::End;
    qsizetype offset = 0; // where the token starts
    qsizetype nameBegin = 0, nameEnd = 0;
    qsizetype textBegin = 0, textEnd = 0;
};

// Splits OFX bytes into tags, text, CDATA sections and processing
// instructions, whatever the line layout; comments and declarations are
// skipped, and so are blanks alone between markup (layout, in either
// form). Only "<" followed by a name, "/", "!" or "?" starts markup, so a
// stray "<" in a value is text. Every byte is looked at a bounded number of
// times, so junk cannot make it slow.
class OfxTokenizer {
public:
    explicit OfxTokenizer(QByteArrayView data) : m_data(data) {}

    OfxToken next();
    QByteArrayView data() const { return m_data; }

private:
    bool markupAt(qsizetype at);
    bool tagAt(qsizetype at, OfxToken& token) const;
    OfxToken delimited(qsizetype contentBegin, const char* terminator, OfxToken::Kind kind);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    OfxToken m_tag; // the tag markupAt last found, at m_tagAt
    qsizetype m_tagAt = -1;
};

} // namespace importcore
