#include "framework/controls/DateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace framework {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    lineEdit()->installEventFilter(this);
}

bool DateEdit::onPopupArrow(const QPoint& at) const {
    // The same hit test Qt makes for the pop-up's arrow.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, at, this) ==
           QStyle::SC_ComboBoxArrow;
}

void DateEdit::selectCurrentSection() {
    // Qt keeps the current section in step with the caret, and selects the
    // whole text of an empty box.
    if (currentSection() != NoSection)
        setSelectedSection(currentSection());
    else
        lineEdit()->selectAll();
}

bool DateEdit::showsSpecialValue() const {
    return !specialValueText().isEmpty() && date() == minimumDate();
}

bool DateEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // QDateTimeEdit walks its sections on Tab; leave the box as a
            // masked field does.
            const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            m_movedOn = false;
            QWidget::focusNextPrevChild(next);
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && (event->type() == QEvent::MouseButtonPress ||
                                  event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier) {
            m_movedOn = false;
            if (event->type() == QEvent::MouseButtonPress)
                // A press inside a selection would start a drag of it and
                // the release would drop the selection again.
                lineEdit()->deselect();
            else if (!lineEdit()->hasSelectedText())
                // The press placed the caret and Qt made its section the
                // current one; a drag keeps what it selected.
                selectCurrentSection();
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    if (event->reason() == Qt::BacktabFocusReason) {
        // Qt selects the last section here; a date is typed from its first.
        setCurrentSectionIndex(0);
        selectCurrentSection();
    } else if (event->reason() == Qt::MouseFocusReason && !lineEdit()->hasSelectedText()) {
        // Qt selects nothing when a click gives the focus; a click on the
        // text selects its own section on release.
        selectCurrentSection();
    }
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const bool movedOn = m_movedOn;
    m_movedOn = false;
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!typed || isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    const bool digit = text.at(0).isDigit();
    QLineEdit* edit = lineEdit();
    const bool allSelected =
        edit->hasSelectedText() && edit->selectedText().size() == edit->text().size();
    if (digit && showsSpecialValue()) {
        // An empty box has no sections to type into: the date typed starts
        // from today's.
        setDate(QDate::currentDate());
        setCurrentSectionIndex(0);
        selectCurrentSection();
    } else if (allSelected && currentSection() != NoSection) {
        // Over the whole text (select all) a date is typed from its start.
        if (!digit) {
            event->accept();
            return;
        }
        setCurrentSectionIndex(0);
        selectCurrentSection();
    } else if (!digit && movedOn) {
        // Filling a section already moved on: the separator that follows
        // it is not a step to the section after.
        event->accept();
        return;
    }
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    m_movedOn = digit && currentSection() != before;
}

void DateEdit::mousePressEvent(QMouseEvent* event) {
    if (calendarPopup() && !onPopupArrow(event->position().toPoint())) {
        // Off the arrow there are no buttons: the press is not the box's,
        // as with a spin box pressed outside its buttons.
        event->ignore();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

} // namespace framework
