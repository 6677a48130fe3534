#pragma once

#include <QByteArrayView>
#include <QDate>

#include <functional>
#include <memory>
#include <optional>

namespace db {
class Database;
}

namespace importcore {

// One row of the matched view as the write stores it. Texts are UTF-8 and
// valid during the call that gives the row; a null text has no data.
struct MatchedRow {
    qint64 ordem = 0; // position in the view, from 1
    std::optional<qint64> conta;
    QDate dia;
    std::optional<qint64> codigoHistorico;
    QByteArrayView documento;
    std::optional<qint64> cents; // the amount, rounded to cents
    QByteArrayView codigoEspecie;
    std::optional<qint64> codigoEmpenho;     // null for 0
    std::optional<qint64> codigoObjetoCusto; // null for 0
};

// The rows of the matched view that the write stores, in the view's
// order. The same rows as the view, which is not read: grouping and
// ordering the whole file takes either database about a second for
// 100,000 lines; here the database only gives the staged lines and the
// rules of their few distinct keys. Text orders by its bytes, as the
// databases' binary and C collations do.
class MatchedRows {
public:
    explicit MatchedRows(db::Database& database); // reads them
    ~MatchedRows();
    MatchedRows(const MatchedRows&) = delete;
    MatchedRows& operator=(const MatchedRows&) = delete;

    int count() const;
    void each(const std::function<void(const MatchedRow&)>& row) const;

private:
    class Rows;
    std::unique_ptr<Rows> m_rows;
};

} // namespace importcore
