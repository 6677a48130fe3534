#pragma once

#include "import/core/DeclaredBalances.h"
#include "import/core/Texto.h"

#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

namespace importcore {

enum class Layout { Febraban, Txt, Ofx, Camt, Mt940 };

// What a reader makes of a statement file, whatever its layout; staging and
// everything after it work on this, never on the file. Amounts are exact:
// cents as integers.
struct StatementLine {
    int fileLine = 0; // line of the file it came from, counted from 1
    qint64 bank = 0;
    qint64 agency = 0;
    QString agencyDigit;
    qint64 account = 0;
    QString accountDigit;
    QDate date;
    qint64 amountCents = 0; // fixed-width: unsigned as read; OFX: signed as in the file
    QString type;           // "D"/"C" for fixed-width; OFX: the TRNTYPE value
    QString history;
    QString document;
    QString id;  // OFX: FITID
    QString key; // the line's identity once written (assignLineKeys)
};

struct StatementFile {
    Layout layout = Layout::Febraban;
    QList<StatementLine> lines;
    int outsidePeriod = 0; // entries of the file the period asked for leaves out
    qint64 openingBalanceCents = 0;
    qint64 totalDebitCents = 0;
    qint64 totalCreditCents = 0;
    // OFX only: the account as the file names it.
    qint64 bankId = 0;
    QString accountId;
    // Each statement of the file with the balances its bank declares.
    QList<DeclaredStatement> statements;
};

// A file a reader cannot make sense of: where it stopped and why, in the
// module's wording. line and column count from 1; 0 when not known.
class ReadError : public std::runtime_error {
public:
    ReadError(int line, int column, const QString& message)
        : std::runtime_error(message.toStdString()), m_line(line), m_column(column),
          m_message(message) {}
    int line() const { return m_line; }
    int column() const { return m_column; }
    const QString& message() const { return m_message; }
    // "Linha 3, coluna 241." or less when not known; empty when neither is.
    QString where() const {
        if (m_line <= 0)
            return {};
        if (m_column <= 0)
            return Texto::tr("Linha %1.").arg(m_line);
        return Texto::tr("Linha %1, coluna %2.").arg(m_line).arg(m_column);
    }
    // The message and, on a line of its own, where.
    QString text() const {
        const QString at = where();
        return at.isEmpty() ? m_message : m_message + QLatin1Char('\n') + at;
    }

private:
    int m_line;
    int m_column;
    QString m_message;
};

} // namespace importcore
