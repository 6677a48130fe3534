#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

namespace importcore {

// Conversions of OFX element values. Each gives nothing when the text is
// not what it should be, so that the caller can say where it stopped.

// An amount as cents, exactly: an optional sign, digits, and a decimal
// comma or point with up to two decimals (further decimals only when they
// are zeros). Blanks, no-break spaces and a currency sign around it are
// allowed, and so are thousands separators grouped by three when the
// decimal mark is the other character ("1.234,56").
std::optional<qint64> ofxAmountCents(const QString& text);
// The same for the plain form alone ("-12.50", "1500,5", "800"), read
// straight from the bytes; nothing for any other form.
std::optional<qint64> ofxPlainAmountCents(QByteArrayView bytes);

// The day of an OFX date-time: YYYYMMDD, whatever follows (the time, with
// milliseconds and a time-zone suffix such as "[-03:EST]"). The day is
// taken as written, without moving it to another time zone.
std::optional<QDate> ofxDate(QByteArrayView text);
std::optional<QDate> ofxDate(const QString& text);

// Character and entity references (&amp; &lt; &gt; &quot; &apos; &nbsp;
// &#NN; &#xNN;) resolved; an "&" that starts none of them stays as it is.
QString resolveOfxEntities(const QString& text);

// The account mask of the account register: the first "C" marks where the
// account number starts inside the ACCTID value, the first "D" where its
// check digit starts; with a "D" the value becomes number, "-", digit.
QString applyOfxAccountMask(const QString& mask, const QString& value);

} // namespace importcore
