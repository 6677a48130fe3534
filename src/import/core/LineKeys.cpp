/*
 * Gives each line of a file a key that comes out the same when the same lines are read again, and
 * uses the keys to take lines the account already holds out of the staging table. assignLineKeys
 * works on the parsed file in memory, while dropKnownLines compares keys inside the database, so
 * the keys have to be in the staging table before it runs. Its counts by day then feed
 * knownLinesNote.
 */
#include "import/core/LineKeys.h"
#include "import/core/Texto.h"

#include "import/core/ImportStatement.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringList>

namespace importcore {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// Stored "h:" keys are found again only while this text stays the same, so changing a field, the
// order or a format makes old lines look new. The 0x1f keeps agency 12 with account 3 apart from
// agency 1 with account 23.
QString fingerprintBase(const StatementLine& line) {
    return QStringList{QString::number(line.bank),    QString::number(line.agency),
                       QString::number(line.account), line.date.toString(Qt::ISODate),
                       line.type.trimmed(),           QString::number(line.amountCents),
                       line.document.trimmed(),       line.history.trimmed()}
        .join(QChar(0x1f));
}

QString fingerprint(const QString& base, int occurrence) {
    const QByteArray text = (base + QChar(0x1f) + QString::number(occurrence)).toUtf8();
    return QStringLiteral("h:") +
           QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

const QString KnownSql =
    QStringLiteral(" where t.chave in (select l.chave from orvex_fin.extrato_bancario_linha l"
                   "                    where l.sequencial_conta_corrente = :conta)");

} // namespace

void assignLineKeys(StatementFile& file) {
    QHash<QString, int> seen;
    for (StatementLine& line : file.lines) {
        const QString id = line.id.trimmed();
        // A bank that repeats an id within one file still sent two lines.
        const QString base = id.isEmpty() ? fingerprintBase(line) : QStringLiteral("f:") + id;
        // operator[] starts a new base at 0, so the first line counts as 1. Two lines with id A1
        // become "f:A1" and "f:A1#2"; without ids the count goes into the hash.
        const int occurrence = ++seen[base];
        if (id.isEmpty())
            line.key = fingerprint(base, occurrence);
        else
            line.key =
                occurrence == 1 ? base : base + QLatin1Char('#') + QString::number(occurrence);
    }
}

KnownLines dropKnownLines(db::Database& database, double account) {
    // The count has to come before the delete, which removes the very rows it counts; both need
    // the same condition for the numbers to agree.
    Statement count(database, {QStringLiteral("select t.data_lancamento, count(*) linhas"),
                               QStringLiteral("  from orvex_fin.temp_extrato_bancario t"), KnownSql,
                               QStringLiteral(" group by t.data_lancamento")});
    count.query.setParam(QStringLiteral("conta"), account);
    count.query.open();
    KnownLines known;
    for (count.query.first(); !count.query.eof(); count.query.next())
        known.insert(count.query.fieldByName(QStringLiteral("data_lancamento")).asDate(),
                     int(count.query.fieldByName(QStringLiteral("linhas")).asInteger()));
    if (known.isEmpty())
        return known;
    Statement drop(
        database,
        {QStringLiteral("delete from orvex_fin.temp_extrato_bancario"),
         QStringLiteral(" where chave in (select l.chave"),
         QStringLiteral("                   from orvex_fin.extrato_bancario_linha l"),
         QStringLiteral("                  where l.sequencial_conta_corrente = :conta)")});
    drop.query.setParam(QStringLiteral("conta"), account);
    drop.query.execSQL();
    return known;
}

QString knownLinesNote(const KnownLines& known) {
    QStringList lines;
    // QMap iterates by ascending key, so the days come out in date order.
    for (auto day = known.cbegin(); day != known.cend(); ++day)
        lines << Texto::tr("%1 já importado: %2 lançamentos")
                     .arg(day.key().toString(DateFormat))
                     .arg(day.value());
    return lines.join(QLatin1Char('\n'));
}

QString alreadyImportedMessage() {
    return Texto::tr("Arquivo já importado");
}

} // namespace importcore
