/*
 * Shows one field in a text box, a label or a date box, and takes what the user enters in the two
 * boxes back to the row. m_typed governs both directions: while it is set, refresh leaves the box
 * alone, and updateRecord has something to write. Leaving a box runs updateRecord under
 * host::runGuarded; a direct caller gets the exceptions of the write itself.
 */
#include "framework/controls/DBEdit.h"

#include "db/Query.h"
#include "framework/controls/FieldText.h"
#include "host/Guard.h"

#include <QKeyEvent>

namespace framework {

namespace {

// The empty box of a date control stands for null.
const QDate noDate(1899, 12, 30);

} // namespace

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent) {
    connect(&m_link, &FieldLink::changed, this, &DBEdit::refresh);
    // textEdited is not emitted by setText, so a refresh does not count as typing.
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
}

void DBEdit::bind(db::DataSource* source, const QString& field) {
    m_link.setDataSource(source);
    m_link.setDataField(field);
}

void DBEdit::refresh() {
    // A refresh while the user types (another control wrote the row) keeps
    // the typed text.
    if (m_typed)
        return;
    const db::Field* field = m_link.field();
    // Read-only stays the window's to set (HabilitaControles, a date
    // fixed once entries exist); a read-only field refuses the write.
    setText(field ? editText(*field) : QString());
}

void DBEdit::updateRecord() {
    if (!m_typed)
        return;
    const db::Field* field = m_link.field();
    if (!field) {
        m_typed = false;
        return;
    }
    const QVariant value = valueFromText(text(), field->dataType());
    // Cleared before the write, so that a refresh set off by it is not held back. If the write
    // throws, the flag is set again: the typed text stays and the next loss of focus tries once
    // more.
    m_typed = false;
    try {
        m_link.write(value);
    } catch (...) {
        m_typed = true;
        throw;
    }
    refresh();
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    host::runGuarded(this, [this] { updateRecord(); });
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    // Esc while typing gives the field's value back, like the platform's box.
    if (event->key() == Qt::Key_Escape && m_typed) {
        // The flag must go first, or refresh would return at once.
        m_typed = false;
        refresh();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

DBText::DBText(QWidget* parent) : QLabel(parent) {
    connect(&m_link, &FieldLink::changed, this, [this] {
        const db::Field* field = m_link.field();
        setText(field ? field->displayText() : QString());
    });
}

void DBText::bind(db::DataSource* source, const QString& field) {
    m_link.setDataSource(source);
    m_link.setDataField(field);
}

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // Qt shows the special text when the date equals the minimum, so noDate is both the lowest
    // date and the mark for null. The text is a space because an empty one would switch this off.
    setMinimumDate(noDate);
    setSpecialValueText(QStringLiteral(" "));
    connect(&m_link, &FieldLink::changed, this, &DBDateEdit::refresh);
    // Unlike textEdited, dateChanged also fires for setDate in code; m_refreshing keeps those
    // changes from counting as typed.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_refreshing)
            m_typed = true;
    });
}

void DBDateEdit::bind(db::DataSource* source, const QString& field) {
    m_link.setDataSource(source);
    m_link.setDataField(field);
}

QDate DBDateEdit::value() const {
    return date() == noDate ? QDate() : date();
}

void DBDateEdit::refresh() {
    if (m_typed)
        return;
    m_refreshing = true;
    const db::Field* field = m_link.field();
    const QDate day = field && !field->isNull() ? field->asDate() : QDate();
    setDate(day.isValid() ? day : noDate);
    m_refreshing = false;
}

void DBDateEdit::updateRecord() {
    if (!m_typed)
        return;
    m_typed = false;
    const QDate day = value();
    try {
        // An emptied box writes an empty QVariant and never the 1899 date itself.
        m_link.write(day.isValid() ? QVariant(day) : QVariant());
    } catch (...) {
        m_typed = true;
        throw;
    }
    refresh();
}

void DBDateEdit::focusOutEvent(QFocusEvent* event) {
    QDateEdit::focusOutEvent(event);
    host::runGuarded(this, [this] { updateRecord(); });
}

} // namespace framework
