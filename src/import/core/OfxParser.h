#pragma once

#include "import/core/OfxCharset.h"
#include "import/core/OfxStatement.h"
#include "import/core/OfxTokenizer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <vector>

namespace importcore {

// Per-account adjustments of the register that the reader applies.
struct OfxOptions {
    QString accountMask;   // see applyOfxAccountMask
    int memoEndColumn = 0; // last column + 2 of an unclosed MEMO's text; 0 = not used
};

struct OfxDocument {
    bool started = false; // an <OFX> element was met
    QString formatLing;   // what the header gives as ENCODING
    OfxCharset charset = OfxCharset::Windows1252;
    QList<OfxStatement> statements;
};

// Reads the statements of an OFX file in one walk over its tokens, in
// either form (unclosed SGML elements or XML) and any mixture of the two,
// whatever the order of the elements inside an aggregate. Elements are
// collected by the aggregate they stand in, so an account of a transfer
// (BANKACCTTO) never passes for the statement's own. Throws ReadError,
// naming the line and column, for a file it cannot read whole.
class OfxParser {
public:
    OfxParser(const QByteArray& data, const OfxOptions& options);
    OfxDocument parse();

private:
    enum class Context : quint8 {
        Body,
        Statement,
        Account,
        TranList,
        Transaction,
        Ledger,
        Foreign
    };
    struct Frame {
        int name;
        Context context;
        qsizetype offset;
    };
    struct Value {
        qsizetype tagEnd = 0; // just after the start tag
        qsizetype offset = 0; // start of the element
        bool closed = false;  // had its end tag
        QVarLengthArray<OfxToken, 2> parts;
    };
    struct Pending {
        TOFXItem item;
        qsizetype offset = 0;
        bool hasType = false, hasDate = false, hasAmount = false, hasId = false;
        QString checkNumber, reference;
    };

    OfxToken nextToken();
    int intern(const OfxToken& tag);
    bool sameName(const OfxToken& a, const OfxToken& b) const;
    void readHeader(qsizetype end);
    void startElement(int name, qsizetype offset);
    void endElement(int name);
    void pop();
    void leaf(int name, const Value& value);
    void transactionLeaf(int name, const Value& value);
    void accountLeaf(int name, const Value& value);
    void finishTransaction();
    OfxStatement& statement(qsizetype offset);
    QByteArrayView plainBytes(const Value& value) const;
    QString text(const Value& value) const;
    static QString shared(QHash<QString, QString>& pool, const QString& text);
    QString memo(const Value& value);
    int lineAt(qsizetype offset);
    int columnAt(qsizetype offset);
    [[noreturn]] void fail(qsizetype offset, const QString& what);

    const QByteArray m_data; // never written, so never copied
    OfxOptions m_options;
    OfxTokenizer m_tokenizer;
    OfxToken m_pushedBack;
    bool m_hasPushedBack = false;
    OfxDocument m_document;
    static constexpr qsizetype kNameBuffer = 64;
    std::array<QVarLengthArray<int, 4>, kNameBuffer + 1> m_knownByLength; // known names by length
    QHash<QByteArray, int> m_names; // names met that the walk does not know
    QHash<QString, QString> m_types, m_memos;
    std::vector<int> m_openCount; // open frames per name
    std::vector<Frame> m_stack;
    qsizetype m_statement = -1; // index of the statement being read
    bool m_inTransaction = false;
    Pending m_pending;
    char m_lineBreak = '\n';
    qsizetype m_countedTo = 0; // lines are counted up to here
    int m_line = 1;
    qsizetype m_columnOffset = 0; // the last column answered
    int m_column = 1;
};

} // namespace importcore
