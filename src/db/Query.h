#pragma once

#include "db/Database.h"
#include "db/Field.h"
#include "db/SqlText.h"
#include "db/UpdateSQL.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <vector>

class QSqlQuery;

namespace db {

enum class DataSetState { Inactive, Browse, Edit, Insert };

// A named parameter; one name may occur several times in the text and all
// occurrences take the same value. A parameter never given a value stops
// the statement, so a forgotten binding is not taken for null.
struct Param {
    QString name;
    QVariant value;     // typed: double, qint64, QString, QDate, QDateTime, QByteArray
    bool bound = false; // set by setValue and clear; a value written directly counts too
    bool isNull() const { return value.isNull(); }
    bool isBound() const { return bound || value.isValid(); }
    void setValue(const QVariant& v) {
        value = v;
        bound = true;
    }
    void clear() { setValue(QVariant()); }
};

// The dataset of the module: statement text as lines, named parameters, a
// client-side cursor over the fetched rows, fields with old and new values,
// editing states and cached updates, and the events the windows hook.
class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    // "Data_Base" unless told otherwise; resolved without regard to case.
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    Database& database() const;

    // Statement text. Changing it closes the query and re-reads the
    // parameter names; parameters that keep their name keep their value.
    QStringList sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text);
    void addSql(const QString& line);
    void clearSql();
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    QList<Param>& params() { return m_params; }
    Param& paramByName(const QString& name); // throws when unknown; no case
    void setParam(const QString& name, const QVariant& value);

    void open(); // runs the statement and fetches the rows
    void close();
    // Rows read a packet at a time (0, the default: all of them at open).
    // Open reads the first packet; the others follow as a grid scrolls down
    // to them or the cursor goes past the rows read. Each packet runs the
    // statement again from its place, so the statement orders its rows.
    int packetRecords() const { return m_packetRecords; }
    void setPacketRecords(int rows) { m_packetRecords = std::max(0, rows); }
    bool canFetchMore() const { return m_moreRows; }
    void fetchMore(); // the next packet
    void execSQL();   // statements that return no rows
    // A statement block that ends with its own commit: the statement runs,
    // then everything the session has pending is committed, so it outlives a
    // later rollback; a transaction that was open goes on afresh.
    void execSQLAndCommit();
    void refresh(); // close and open, keeping the cursor where it can
    bool isActive() const { return m_state != DataSetState::Inactive; }
    DataSetState state() const { return m_state; }

    // Cursor.
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance); // rows actually moved
    void setRecNo(int recNo); // 1-based
    int recNo() const { return m_row + 1; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }
    int recordCount() const { return int(m_rows.size()); }
    bool locate(const QString& fieldName, const QVariant& value);

    // Fields of the current row. Field settings (display format, label,
    // read-only) outlive a reopen; defineField sets them up before open.
    int fieldCount() const { return int(m_fields.size()); }
    Field& field(int index);
    const Field& field(int index) const;
    Field& fieldByName(const QString& name); // throws when unknown; no case
    Field* findField(const QString& name);
    int fieldIndex(const QString& name) const; // -1 when unknown
    Field& defineField(const QString& name);
    QVariant value(int row, int column) const; // for models: any row
    QStringList fieldNames() const;

    // Editing. Without cached updates, post writes through the update
    // object at once; with them, writes wait for applyUpdates.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    void setFieldValue(const QString& name, const QVariant& value);

    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    bool updatesPending() const;
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    UpdateSQL* updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSQL* update) { m_updateObject = update; }

    // Dataset events, in the order the platform fires them.
    std::function<void(Query&)> beforeOpen, afterOpen, afterScroll, beforeInsert, afterInsert,
        onNewRecord, beforePost, afterPost, beforeDelete, afterDelete, beforeClose, afterClose,
        beforeEdit, afterEdit, afterCancel;

Q_SIGNALS:
    // For models and data-aware controls.
    void opened();
    void closed();
    void scrolled(int row);
    void rowChanged(int row);
    void rowsReset();
    // A packet read after the first: rows first..last join the end.
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended();
    void stateChanged(db::DataSetState state);

private:
    enum class RowStatus { Unmodified, Modified, Inserted };
    struct Row {
        std::vector<QVariant> values;
        std::vector<QVariant> oldValues; // as read, kept from the first cached change
        RowStatus status = RowStatus::Unmodified;
        int order = 0; // place in the fetched result, to restore cancelled deletions
    };

    void run(const std::function<void(QSqlQuery&)>& consume, const QString& tail = {});
    QSqlQuery execute(const QString& tail);
    void fetch(QSqlQuery& query);
    std::vector<Row> readRows(QSqlQuery& query, std::vector<FieldType>& types);
    QString packetTail() const;
    bool fetchUpTo(int rows); // reads packets until that many rows are there
    void parseParams();
    void loadCurrent();
    void setState(DataSetState s);
    void fire(const std::function<void(Query&)>& event);
    void moveTo(int row);
    void checkActive() const;
    void checkBrowseMode();
    void checkEditing() const;
    Row& currentRow();
    std::vector<QVariant> nullRow() const;
    void insertAt(int row);
    void writeThrough(UpdateKind kind, const Row& row, const std::vector<QVariant>& oldValues);
    UpdateSQL& requireUpdateObject() const;

    QString m_databaseName = QStringLiteral("Data_Base");
    QStringList m_sql;
    SqlText m_parsed;
    QList<Param> m_params;
    std::vector<Field> m_fields;
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    std::vector<QVariant> m_editBackup; // the row before edit, for cancel
    int m_nextOrder = 0;
    int m_packetRecords = 0;
    int m_fetched = 0; // rows read from the statement so far
    bool m_moreRows = false;
    int m_row = -1;
    bool m_eof = true;
    bool m_bof = true;
    DataSetState m_state = DataSetState::Inactive;
    bool m_cachedUpdates = false;
    UpdateSQL* m_updateObject = nullptr;
    Database* m_attachedTo = nullptr;
};

} // namespace db
