/*
 * Builds fixed-width records by starting from a blank line, 240 characters for FEBRABAN and 200
 * for TXT, and overwriting column ranges through put and putNumber. Columns that are not written
 * stay blank. A test collects the opening line, the entries and, for FEBRABAN, the trailer in a
 * list, which fileBytes turns into the file's content. Amounts are whole cents throughout.
 */
#pragma once

// Lines of FEBRABAN and TXT statement files, field by field, for tests,
// benchmarks and fuzz seeds.

#include "import/core/ReadOptions.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace statementbuilder {

// Writes `value` into columns first..last (from 1) of `line`, left-aligned
// and blank-padded, or right-aligned and zero-padded for numbers.
inline void put(QString& line, int first, int last, const QString& value) {
    // Both ends are included, so columns 8 to 8 are one character at index 7. A longer value is
    // cut to the width, which keeps the later columns in place.
    const int width = last - first + 1;
    line.replace(first - 1, width, value.left(width).leftJustified(width, QLatin1Char(' ')));
}
// The value must not be negative and must fit the width, because the padding does not cut and a
// longer number would push the later columns to the right. 456 in columns 53 to 57 becomes 00456.
inline void putNumber(QString& line, int first, int last, qint64 value) {
    const int width = last - first + 1;
    line.replace(first - 1, width, QString::number(value).rightJustified(width, QLatin1Char('0')));
}

// The defaults describe one complete account, so a test sets only the fields it is about. The
// amount carries no sign; the direction comes from the type or the category.
struct Entry {
    int bank = 237;
    int agency = 456;
    QString agencyDigit = QStringLiteral("7");
    qint64 account = 98765;
    QString accountDigit = QStringLiteral("4");
    QDate date{2025, 3, 10};
    qint64 cents = 0;
    QString type = QStringLiteral("D"); // FEBRABAN: as written; TXT: from category
    int category = 100;                 // TXT only
    QString history;
    QString document;
    QString altDocument = QStringLiteral("000000"); // TXT: columns 195-200
};

inline QString febrabanRecord(int bank, QChar type) {
    QString line(240, QLatin1Char(' '));
    putNumber(line, 1, 3, bank);
    put(line, 8, 8, type);
    return line;
}

inline QString febrabanHeader(qint64 openingCents, int bank = 237) {
    QString line = febrabanRecord(bank, QLatin1Char('1'));
    // The sign goes into the letter after the amount: -12345 is written as 12345 padded to 18
    // digits, followed by D. Zero counts as a credit and gets C.
    putNumber(line, 151, 168, openingCents < 0 ? -openingCents : openingCents);
    put(line, 169, 169, openingCents < 0 ? QStringLiteral("D") : QStringLiteral("C"));
    return line;
}

// The closing balance columns stay blank here until withClosing fills them.
inline QString febrabanTrailer(qint64 debitCents, qint64 creditCents, int bank = 237) {
    QString line = febrabanRecord(bank, QLatin1Char('5'));
    putNumber(line, 177, 194, debitCents);
    putNumber(line, 195, 212, creditCents);
    return line;
}

// The trailer with the batch's closing balance (columns 151-169).
inline QString withClosing(QString trailer, qint64 closingCents) {
    putNumber(trailer, 151, 168, closingCents < 0 ? -closingCents : closingCents);
    put(trailer, 169, 169, closingCents < 0 ? QStringLiteral("D") : QStringLiteral("C"));
    return trailer;
}

inline QString febrabanDetail(const Entry& e, importcore::FebrabanProfile profile) {
    QString line = febrabanRecord(e.bank, QLatin1Char('3'));
    put(line, 14, 14, QStringLiteral("E"));
    putNumber(line, 53, 57, e.agency);
    put(line, 58, 58, e.agencyDigit);
    putNumber(line, 59, 70, e.account);
    put(line, 71, 71, e.accountDigit);
    put(line, 143, 150, e.date.toString(QStringLiteral("ddMMyyyy")));
    putNumber(line, 151, 168, e.cents);
    put(line, 169, 169, e.type);
    // The profiles differ in where history and document stand. The two bank profiles pad the
    // document to ten digits, 1234 becoming 0000001234, while General writes it as given,
    // left-aligned up to the end of the line.
    switch (profile) {
    case importcore::FebrabanProfile::Bank237:
        put(line, 177, 201, e.history);
        put(line, 212, 221, e.document.rightJustified(10, QLatin1Char('0')));
        break;
    case importcore::FebrabanProfile::Bank637:
        put(line, 177, 201, e.history);
        put(line, 202, 211, e.document.rightJustified(10, QLatin1Char('0')));
        break;
    case importcore::FebrabanProfile::General:
        put(line, 181, 201, e.history);
        put(line, 202, 240, e.document);
        break;
    }
    return line;
}

inline QString txtBalance(qint64 openingCents) {
    QString line(200, QLatin1Char(' '));
    put(line, 1, 1, QStringLiteral("1"));
    putNumber(line, 87, 104, openingCents < 0 ? -openingCents : openingCents);
    put(line, 105, 105, openingCents < 0 ? QStringLiteral("D") : QStringLiteral("C"));
    return line;
}

// The entry's type is not written here, only its category. The year has two digits, so 10 March
// 2025 is 100325, where a FEBRABAN detail has 10032025.
inline QString txtEntry(const Entry& e) {
    QString line(200, QLatin1Char(' '));
    put(line, 1, 1, QStringLiteral("2"));
    putNumber(line, 18, 20, e.agency);
    put(line, 21, 21, e.agencyDigit);
    putNumber(line, 22, 40, e.account);
    put(line, 41, 41, e.accountDigit);
    putNumber(line, 43, 45, e.category);
    put(line, 50, 74, e.history);
    // 1234 becomes 001234; of a document longer than six characters the first six are kept.
    put(line, 75, 80, e.document.rightJustified(6, QLatin1Char('0')));
    put(line, 81, 86, e.date.toString(QStringLiteral("ddMMyy")));
    putNumber(line, 87, 104, e.cents);
    putNumber(line, 192, 194, e.bank);
    put(line, 195, 200, e.altDocument);
    return line;
}

// The file's bytes: Windows-1252 (Latin-1 for these texts) or UTF-8,
// every line ended by `end`.
inline QByteArray fileBytes(const QStringList& lines, const char* end = "\r\n", bool utf8 = false) {
    // In Latin-1 a character is one byte, so columns and byte offsets agree. In UTF-8 an accented
    // letter takes two bytes, and the byte offsets after it move although the character columns do
    // not.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += (utf8 ? line.toUtf8() : line.toLatin1()) + end;
    return bytes;
}

} // namespace statementbuilder
