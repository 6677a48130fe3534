#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace db {
class DatabaseError;
}

namespace orvexcli {

// What a command reports: lines of text on standard output as it goes, or
// one JSON document at the end. Progress and usage errors go to standard
// error, so that the JSON stays whole.
class Output {
public:
    explicit Output(bool json) : m_json(json) {}

    bool json() const { return m_json; }
    // A line of the text report; nothing in JSON mode.
    void line(const QString& text = {}) const;
    // The document's members (JSON mode).
    QJsonObject& document() { return m_document; }
    // Prints the document with its "status".
    void finish(int status);

    // For the long-running steps of a large file.
    static void progress(const QString& text);

private:
    bool m_json;
    QJsonObject m_document;
};

// A database failure as the report words it: "Erro do banco de dados: "
// and the system's wording; verbose adds the driver's text, its code and
// the statement.
QString databaseErrorText(const db::DatabaseError& error, bool verbose);

// Amounts and days as the text report shows them, and as JSON holds them.
QString money(qint64 cents);
QString money(double value);
QString day(const QDate& date);
QJsonValue jsonMoney(qint64 cents);
QJsonValue jsonMoney(const std::optional<qint64>& cents); // null for none
QJsonValue jsonBool(const std::optional<bool>& value);    // null for none
QJsonValue jsonDay(const QDate& date);

// Files with more lines than this report their steps on standard error.
constexpr int ProgressLines = 5000;
int lineCount(const QByteArray& bytes);

} // namespace orvexcli
