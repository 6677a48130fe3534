#pragma once

#include "framework/controls/DateEdit.h"
#include "framework/controls/FieldLink.h"

#include <QLabel>
#include <QLineEdit>

namespace framework {

// An edit box over one field of the current row. What the user types goes
// into the row when the box loses the focus or on updateRecord; the query
// enters edit state then, not at the first key.
class DBEdit : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    FieldLink& link() { return m_link; }
    void bind(db::DataSource* source, const QString& field);

    void updateRecord() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    FieldLink m_link;
    bool m_typed = false;
};

// The display text of one field of the current row, under its format.
class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

    FieldLink& link() { return m_link; }
    void bind(db::DataSource* source, const QString& field);

private:
    FieldLink m_link;
};

// A date box over a date field; a null date shows as an empty box.
class DBDateEdit : public DateEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    FieldLink& link() { return m_link; }
    void bind(db::DataSource* source, const QString& field);

    void updateRecord() override;
    // A null value shows as the empty box.
    QDate value() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();

    FieldLink m_link;
    bool m_refreshing = false;
    bool m_typed = false;
};

} // namespace framework
