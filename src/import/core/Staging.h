#pragma once

#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace db {
class Database;
}

namespace importcore {

// What staging does to a text of the file before it stores it: the forms
// of the readers' insert statements, applied here so that every backend
// stores the same values.
enum class TextForm {
    AsIs,            // :x
    NullIfSpace,     // nullif(:x, ' ')
    Trimmed,         // nullif(trim(:x), ''): blanks trimmed, empty is null
    LeadingZerosOff, // nullif(ltrim(:x, '0'), '')
};

// Returns the text in that form; a null QVariant for null.
QVariant textIn(TextForm form, const QString& text);
// The same as a view of `text`; nullopt for null.
std::optional<QStringView> formedText(TextForm form, const QString& text);

// How one reader's lines go into the staging table.
struct StagingSql {
    QString tag;                            // comment tag of the statements, may be empty
    TextForm agencyDigit;                   // of the agency's check digit
    TextForm document;                      // of the document number
    TextForm accountDigit = TextForm::AsIs; // of the account's check digit
    TextForm type = TextForm::AsIs;         // of the line's type
    int documentLength = 0;                 // the document's first characters; 0: all
    bool documentOrId = false;              // a blank document stages the line's id
    bool upperHistory = false;              // the history upper-cased
};

StagingSql stagingSqlFor(FebrabanProfile profile);
StagingSql txtStagingSql();
// OFX lines: the document cut to 80 characters, or the FITID without one; a
// line without a type (a species not registered) stages none.
StagingSql ofxStagingSql();

// The account every line of a file is staged under, when the file names its
// account once and in its own way (OFX) and the register resolves it: its
// texts as the register holds them (an agency's leading zeros too), a null
// agency when the register does not know the account.
struct StagedAccount {
    qint64 bank = 0;
    QVariant agency;
    QString agencyDigit;
    QString account;
    QString accountDigit;
};

// Decimal text of an amount in cents ("-12.34"): exact on every backend.
QString decimalText(qint64 cents);

// The same into a buffer of its own, for many amounts in a row: valid
// until the next call.
class DecimalText {
public:
    QByteArrayView operator()(qint64 cents);

private:
    char m_buffer[24];
};

// The staging table's columns, in the order the rows give them.
const QStringList& stagingColumns();

// The staging tables of the connection (stagedLinesTable and its errors):
// each connection sees only its own rows. Staged lines stay inside the
// import's transaction, or in tables that go with the connection where an
// open transaction would hold other writers back: a killed import leaves
// none behind.
class Staging {
public:
    explicit Staging(db::Database& database) : m_database(database) {}

    // Empties the staged lines and their errors.
    void empty(const QString& tag = {});
    // One row per line of the file, with the file's balance and totals on
    // each, under the lines' own accounts or else under `account`; returns
    // the number of rows.
    int stage(const StatementFile& file, const StagingSql& sql,
              const StagedAccount* account = nullptr);

private:
    db::Database& m_database;
};

// Ends an import that is not to be written, whatever it left behind: its
// transaction is rolled back and the staging tables are emptied for good,
// so that no staged line outlives the import.
void descartaImportacao(db::Database& database);

} // namespace importcore
