/*
 * Sends a command's report to standard output in one of two modes. In text mode line() prints and
 * flushes each line as it comes; in JSON mode it stays silent while commands fill the shared
 * document, which finish() prints once, so finish() must come last. The helpers below give
 * amounts, days and optional values one form for text and another for JSON.
 */
#include "Output.h"
#include "Text.h"

#include "db/DatabaseError.h"

#include <QJsonDocument>
#include <QLocale>

#include <cstdio>

namespace orvexcli {

void Output::line(const QString& text) const {
    if (m_json)
        return;
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Output::finish(int status) {
    if (!m_json)
        return;
    m_document.insert(QStringLiteral("status"), status);
    std::fputs(QJsonDocument(m_document).toJson(QJsonDocument::Indented).constData(), stdout);
    std::fflush(stdout);
}

void Output::progress(const QString& text) {
    std::fprintf(stderr, "orvex-conciliacao: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// The module's amounts show as "###,###,###,##0.00" in the user's locale.
QString databaseErrorText(const db::DatabaseError& error, bool verbose) {
    QString text = tr("Erro do banco de dados: %1").arg(error.wording());
    // The statement is added only when the error has no wording of its own and the statement is
    // not empty.
    if (verbose && error.hasOwnWording())
        text += QLatin1Char('\n') + error.technical();
    else if (verbose && !error.statement().isEmpty())
        text += QLatin1Char('\n') + error.statement();
    return text;
}

QString money(double value) {
    return QLocale().toString(value, 'f', 2);
}

QString money(qint64 cents) {
    return money(double(cents) / 100.0);
}

QString day(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

QJsonValue jsonMoney(qint64 cents) {
    return double(cents) / 100.0;
}

QJsonValue jsonMoney(const std::optional<qint64>& cents) {
    return cents ? jsonMoney(*cents) : QJsonValue();
}

QJsonValue jsonBool(const std::optional<bool>& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue jsonDay(const QDate& date) {
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue();
}

// An unfinished last line counts too: "a\nb" gives 1 + 1 = 2, "a\n" gives 1 and empty input gives
// 0.
int lineCount(const QByteArray& bytes) {
    return int(bytes.count('\n')) + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1);
}

} // namespace orvexcli
