/*
 * Loads an OFX file, hands its bytes to OfxParser and answers questions about one chosen statement
 * of the result. Process reads the file and passes on to ProcessData, which readData wraps for
 * callers that need an OFX file. Each load starts by emptying the statements and setting the
 * selection back to the first, so Select has to come after it. The accessors go through selected()
 * and fall back to zero or empty values when the index fits no statement; Get has no such
 * fallback.
 */
#include "import/core/OfxReader.h"
#include "import/core/Texto.h"

#include "import/core/OfxCharset.h"
#include "import/core/OfxParser.h"

#include <QFile>
#include <QFileInfo>

namespace importcore {

TYMOFXReader::TYMOFXReader(QObject* AOwner) : QObject(AOwner) {}

bool TYMOFXReader::Process(const QString& Formato, int PosFinalMemo) {
    // Cleared here as well as in ProcessData, because the exits below leave before that call and
    // must not keep the previous file's statements.
    m_statements.clear();
    m_formatLing.clear();
    m_selected = 0;
    if (!QFileInfo(m_ofxFile).isFile())
        return false;
    QFile file(m_ofxFile);
    // Line and column are 0 because the failure belongs to no place in the text.
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(0, 0,
                        Texto::tr("Não foi possível abrir o arquivo %1: %2")
                            .arg(m_ofxFile, file.errorString()));
    return ProcessData(file.readAll(), Formato, PosFinalMemo);
}

bool TYMOFXReader::ProcessData(const QByteArray& data, const QString& Formato, int PosFinalMemo) {
    m_statements.clear();
    m_formatLing.clear();
    m_selected = 0;
    OfxDocument document = OfxParser(data, OfxOptions{Formato, PosFinalMemo}).parse();
    // Members are set only once parse() has returned, so a ReadError leaves the reader empty
    // rather than half filled.
    m_statements = std::move(document.statements);
    m_formatLing = document.formatLing;
    return document.started;
}

void TYMOFXReader::readData(const QByteArray& data, const QString& Formato, int PosFinalMemo) {
    if (!ProcessData(data, Formato, PosFinalMemo))
        throw ReadError(0, 0, Texto::tr("O arquivo não contém o elemento <OFX>."));
}

const OfxStatement* TYMOFXReader::selected() const {
    // Select stores any index unchecked, so the range is tested here at each use.
    return m_selected >= 0 && m_selected < m_statements.size() ? &m_statements.at(m_selected)
                                                               : nullptr;
}

int TYMOFXReader::Count() const {
    const OfxStatement* s = selected();
    return s ? int(s->Items.size()) : 0;
}

const TOFXItem& TYMOFXReader::Get(int iIndex) const {
    // The caller must have a statement selected and keep iIndex from 0 to Count() - 1; the null of
    // selected() is not tested.
    return selected()->Items.at(iIndex);
}

qint64 TYMOFXReader::BankID() const {
    const OfxStatement* s = selected();
    return s ? s->BankID : 0;
}

QString TYMOFXReader::AccountID() const {
    const OfxStatement* s = selected();
    return s ? s->AccountID : QString();
}

QString TYMOFXReader::AccountType() const {
    const OfxStatement* s = selected();
    return s ? s->AccountType : QString();
}

qint64 TYMOFXReader::InitialBalance() const {
    const OfxStatement* s = selected();
    return s ? s->InitialBalance : 0;
}

qint64 TYMOFXReader::FinalBalance() const {
    const OfxStatement* s = selected();
    return s ? s->FinalBalance : 0;
}

StatementFile TYMOFXReader::statementFile() const {
    StatementFile file;
    file.layout = Layout::Ofx;
    const OfxStatement* s = selected();
    if (!s)
        return file;
    file.bankId = s->BankID;
    file.accountId = s->AccountID;
    file.lines.reserve(s->Items.size());
    for (const TOFXItem& item : s->Items) {
        StatementLine line;
        line.fileLine = item.Line;
        line.bank = s->BankID;
        line.date = item.MovDate;
        line.amountCents = item.Value;
        line.type = item.MovType;
        line.history = item.Desc;
        line.document = item.Document;
        line.id = item.ID;
        file.lines.append(line);
    }
    // The totals depend on the movement species, which staging looks up;
    // the statement's are the signs'. An OFX file declares no opening.
    DeclaredStatement declared;
    declared.bank = s->BankID;
    declared.account = s->AccountID;
    declared.firstLine = s->Line;
    for (const TOFXItem& item : s->Items)
        declared.add(item.MovDate, item.Value, item.Line, 0);
    // HasBalance tells a ledger balance of zero cents from a missing one, which leaves the closing
    // fields as they were built.
    if (s->HasBalance) {
        declared.closingCents = s->FinalBalance;
        declared.closingDate = s->BalanceDate;
    }
    file.statements.append(declared);
    return file;
}

int TYMOFXReader::StrPos(const QString& iString, const QString& fString, int nOcorr) {
    if (iString.isEmpty() || nOcorr < 1)
        return 0;
    // Starting at -1 makes the first search begin at 0, and each later one a single character past
    // the last hit, so overlaps count: the second "aa" in "aaa" is found at index 1 and gives 2.
    qsizetype at = -1;
    for (int found = 0; found < nOcorr; ++found) {
        at = fString.indexOf(iString, at + 1, Qt::CaseSensitive);
        if (at < 0)
            return 0;
    }
    return int(at) + 1;
}

QString TYMOFXReader::FormataString(const QString& fFormato, const QString& fString) {
    if (!fFormato.contains(QLatin1String("UTF"), Qt::CaseInsensitive))
        return fString;
    // For example, "Ã©" becomes the bytes C3 A9, which decode to "é".
    return QString::fromUtf8(toWindows1252(fString));
}

} // namespace importcore
