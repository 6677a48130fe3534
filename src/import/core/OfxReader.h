#pragma once

#include "import/core/OfxStatement.h"
#include "import/core/StatementFile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace importcore {

// Reads an OFX file: the statements it holds (a bank account, a card, ...)
// and, for the statement chosen (the first one unless another is
// selected), the account and its transactions. Owned like any component
// by the object given at creation.
class TYMOFXReader : public QObject {
public:
    explicit TYMOFXReader(QObject* AOwner = nullptr);

    QString OFXFile() const { return m_ofxFile; }
    void setOFXFile(const QString& path) { m_ofxFile = path; }

    // Reads OFXFile with the account mask (Formato, may be empty) and the
    // memo end column of the account. False, with nothing read, when the
    // file does not exist; false as well when it holds no <OFX> element.
    // Throws ReadError, naming where it stopped, for a file it cannot read
    // whole, so that no statement comes out shorter or shifted.
    bool Process(const QString& Formato, int PosFinalMemo);
    // The same on the file's bytes.
    bool ProcessData(const QByteArray& data, const QString& Formato, int PosFinalMemo);
    // ProcessData for a file that must be OFX: one without an <OFX>
    // element is refused (ReadError) as any file that cannot be read.
    void readData(const QByteArray& data, const QString& Formato, int PosFinalMemo);

    const QList<OfxStatement>& Statements() const { return m_statements; }
    void Select(int index) { m_selected = index; }
    int Selected() const { return m_selected; }

    // The chosen statement.
    int Count() const;
    const TOFXItem& Get(int iIndex) const;
    qint64 BankID() const;
    QString AccountID() const;
    QString AccountType() const;
    qint64 InitialBalance() const; // cents
    qint64 FinalBalance() const;   // cents
    QString FormatLing() const { return m_formatLing; }

    // The chosen statement as the neutral result every reader gives.
    StatementFile statementFile() const;

    // Position (from 1) of the nOcorr-th occurrence of iString in fString,
    // occurrences may overlap, letter case counts; 0 when there are fewer.
    static int StrPos(const QString& iString, const QString& fString, int nOcorr);
    // When fFormato names UTF, fString's characters are taken as the
    // Windows-1252 bytes of UTF-8 text and decoded; otherwise unchanged.
    static QString FormataString(const QString& fFormato, const QString& fString);

private:
    const OfxStatement* selected() const;

    QString m_ofxFile;
    QString m_formatLing;
    QList<OfxStatement> m_statements;
    int m_selected = 0;
};

} // namespace importcore
