/*
 * Reads a statement file without an account and asks which history rule its lines would take.
 * readStatementLines settles the layout, passes the bytes to the matching reader and returns a
 * StatementFile; fileRuleChoices turns the lines of such a file into questions of direction and
 * text for ruleChoices.
 */
#include "import/core/RuleTrial.h"
#include "import/core/Texto.h"

#include "import/core/FebrabanReader.h"
#include "import/core/LayoutGuess.h"
#include "import/core/OfxReader.h"
#include "import/core/StatementSet.h"
#include "import/core/TextLines.h"
#include "import/core/TxtReader.h"

namespace importcore {

namespace {

// The bank of a FEBRABAN file: columns 1 to 3 of its first line, as the
// statement list would show the code ("237", "1").
FebrabanProfile profileOfFile(const QByteArray& bytes) {
    const TextLines lines(bytes);
    const QString code = lines.line(0).left(3).toString();
    bool ok = false;
    const int bank = code.toInt(&ok);
    // Going through the number drops leading zeros, so "001" becomes "1"; a code that is not a
    // number is passed as it stands and gets the General profile.
    return febrabanProfileFor(ok ? QString::number(bank) : code);
}

} // namespace

StatementFile readStatementLines(const QByteArray& bytes, std::optional<Layout> layout) {
    if (!layout)
        layout = guessLayout(bytes);
    if (!layout)
        throw ReadError(0, 0,
                        Texto::tr("Não foi possível reconhecer o layout do arquivo (FEBRABAN "
                                  "de 240 colunas, TXT de 200 colunas, OFX, camt.053 ou "
                                  "MT940)."));
    switch (*layout) {
    case Layout::Febraban:
        return readFebraban(bytes, {profileOfFile(bytes), {}});
    case Layout::Txt:
        return readTxt(bytes, {});
    case Layout::Camt:
    case Layout::Mt940:
        return allStatements(readStatementSet(bytes, *layout));
    case Layout::Ofx:
        break;
    }
    TYMOFXReader reader;
    reader.readData(bytes, QString(), 0);
    return reader.statementFile();
}

QList<RuleChoice> fileRuleChoices(db::Database& database, qint64 banco, const StatementFile& file) {
    QList<RuleQuestion> questions;
    for (const StatementLine& line : file.lines) {
        QString tipo = line.type;
        // A type other than "C" or "D", such as an OFX TRNTYPE, says nothing usable here, so the
        // sign decides; zero counts as "C".
        if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
            tipo = line.amountCents < 0 ? QStringLiteral("D") : QStringLiteral("C");
        questions.append({tipo, line.history.trimmed()});
    }
    return ruleChoices(database, banco, questions);
}

} // namespace importcore
