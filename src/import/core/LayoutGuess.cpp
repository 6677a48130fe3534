#include "import/core/LayoutGuess.h"

#include "import/core/TextLines.h"

#include <QHash>

namespace importcore {

namespace {

// OFX 1.x opens with "OFXHEADER:"; OFX 2 is XML with an <?OFX ...?>
// instruction; both hold the <OFX> element near the start.
bool looksLikeOfx(const QByteArray& bytes) {
    const QByteArray start = bytes.left(8192).trimmed().toUpper();
    return start.startsWith("OFXHEADER") || start.contains("<OFX>") || start.contains("<?OFX");
}

// ISO 20022 names its message in the root's first child, whatever the
// version and the namespace prefix.
bool looksLikeCamt(const QByteArray& bytes) {
    const QByteArray start = bytes.left(8192);
    return start.contains("<Document") &&
           (start.contains("BkToCstmrStmt") || start.contains("BkToCstmrAcctRpt"));
}

// SWIFT text: the envelope's basic header, or the statement's reference
// and account fields at the start of their lines.
bool looksLikeMt940(const QByteArray& bytes) {
    const QByteArray start = bytes.left(8192).trimmed();
    if (start.startsWith("{1:"))
        return true;
    const auto field = [&start](const char* tag) {
        return start.startsWith(tag) || start.contains(QByteArray("\n") + tag);
    };
    return field(":20:") && field(":25:");
}

} // namespace

std::optional<Layout> guessLayout(const QByteArray& bytes) {
    if (looksLikeOfx(bytes))
        return Layout::Ofx;
    if (looksLikeCamt(bytes))
        return Layout::Camt;
    if (looksLikeMt940(bytes))
        return Layout::Mt940;
    const TextLines lines(bytes);
    // A damaged line or two must not change the guess: the length most
    // lines share decides.
    QHash<int, int> lengths;
    for (int i = 0; i < lines.count(); ++i) {
        const QStringView line = lines.line(i);
        if (!line.trimmed().isEmpty())
            ++lengths[int(line.size())];
    }
    int common = 0, most = 0;
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    if (common == 240)
        return Layout::Febraban;
    if (common == 200)
        return Layout::Txt;
    return std::nullopt;
}

QString layoutName(Layout layout) {
    switch (layout) {
    case Layout::Febraban:
        return QStringLiteral("febraban");
    case Layout::Txt:
        return QStringLiteral("txt");
    case Layout::Camt:
        return QStringLiteral("camt");
    case Layout::Mt940:
        return QStringLiteral("mt940");
    case Layout::Ofx:
        break;
    }
    return QStringLiteral("ofx");
}

} // namespace importcore
