#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db {

class Query;

enum class UpdateKind { Modify, Insert, Delete };

// The statements that write a dataset's changed rows. ":FIELD" takes the
// field's new value, ":OLD_FIELD" its value as read. A statement made only
// of comments writes nothing, so rows can be changed in the cache alone.
class UpdateSQL : public QObject {
    Q_OBJECT
public:
    explicit UpdateSQL(QObject* parent = nullptr) : QObject(parent) {}

    QStringList modifySQL() const { return m_modify; }
    void setModifySQL(const QStringList& lines) { m_modify = lines; }
    QStringList insertSQL() const { return m_insert; }
    void setInsertSQL(const QStringList& lines) { m_insert = lines; }
    QStringList deleteSQL() const { return m_delete; }
    void setDeleteSQL(const QStringList& lines) { m_delete = lines; }
    QStringList sql(UpdateKind kind) const;

    // Writes one row of the dataset; values are in the dataset's field order.
    void apply(UpdateKind kind, const Query& dataSet, const std::vector<QVariant>& values,
               const std::vector<QVariant>& oldValues) const;

private:
    QStringList m_modify, m_insert, m_delete;
};

} // namespace db
