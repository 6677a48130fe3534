/*
 * A line edit for numbers, in which the text itself is the stored number: Value parses it and
 * setValue formats it. Each typed character passes from keyPressEvent through the OnKeyPress hook
 * and filter, which may change it, refuse it or edit the text itself. With focus the box shows the
 * plain text; without it paintEvent draws displayText, with grouping if wanted. Leaving with a
 * value out of range brings the focus back.
 */
#include "framework/controls/NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

#include <cmath>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    // Calls the base directly, since setAlignment would return early on an unchanged value.
    QLineEdit::setAlignment(m_alignment | Qt::AlignVCenter);
    setText(fixedText(0));
}

QChar TNumEdit::decimalSeparator() const {
    const QString sep = locale().decimalPoint();
    return sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

QString TNumEdit::fixedText(double value) const {
    QLocale plain = locale();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', m_decimals);
}

void TNumEdit::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    QLineEdit::setAlignment(alignment | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::setDecimals(int decimals) {
    // Read before the precision changes, then formatted again. Digits cut here are lost: "1,27"
    // with one decimal becomes "1,3", and going back to two gives "1,30".
    const double value = Value();
    m_decimals = qBound(0, decimals, 255);
    setValue(value);
}

void TNumEdit::setShowSeparator(bool on) {
    if (on == m_showSeparator)
        return;
    m_showSeparator = on;
    update();
}

// Digits and the first decimal separator count; every other character is
// skipped, and a leading minus makes the value negative.
double TNumEdit::Value() const {
    // Works on any text. With a decimal comma "-1.234,50" is collected as "01234.50" and then
    // negated, and an empty box gives 0.
    const QString t = text();
    const QChar sep = decimalSeparator();
    QString number = QStringLiteral("0");
    bool seenSeparator = false;
    for (const QChar c : t) {
        if (c.isDigit()) {
            number += c;
        } else if (c == sep && !seenSeparator) {
            number += QLatin1Char('.');
            seenSeparator = true;
        }
    }
    double value = number.toDouble();
    if (number != QLatin1String("0") && t.startsWith(QLatin1Char('-')))
        value = -value;
    return value;
}

void TNumEdit::setValue(double value) {
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::displayText() const {
    QLocale shown = locale();
    shown.setNumberOptions(m_showSeparator ? QLocale::NumberOptions()
                                           : QLocale::NumberOptions(QLocale::OmitGroupSeparator));
    return shown.toString(Value(), 'f', m_decimals);
}

bool TNumEdit::outOfRange() const {
    // Both limits at 0 mean that no range is set.
    if (m_minValue == 0 && m_maxValue == 0)
        return false;
    const double v = Value();
    return v < m_minValue || v > m_maxValue;
}

bool TNumEdit::allSelected() const {
    return hasSelectedText() && selectedText().size() == text().size();
}

void TNumEdit::beep() {
    QApplication::beep();
    Q_EMIT beeped();
}

bool TNumEdit::filter(QChar& c) {
    const QChar sep = decimalSeparator();
    const QChar backspace(QLatin1Char('\b'));
    // Either key on the keyboard types the locale's decimal separator.
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = sep;
    const bool isControl =
        c == backspace || c == QChar(0x03) || c == QChar(0x16) || c == QChar(0x18);
    if (!c.isDigit() && c != QLatin1Char('-') && c != sep && !isControl) {
        beep();
        return false;
    }
    QString t = text();
    const int caret = cursorPosition();
    // Nothing may be typed in front of the minus sign, which Value expects as the first character.
    if (Value() < 0 && caret == 0 && !hasSelectedText() && c != QLatin1Char('-'))
        return false;
    if (c == sep && m_decimals == 0) {
        beep();
        return false;
    }
    if (c == QLatin1Char('-')) {
        // With everything selected the minus is let through and replaces the text, starting a new
        // negative number.
        if (allSelected())
            return true;
        const double v = Value();
        // The caret is kept by its distance from the end, as the sign is added or removed at the
        // front. In "5,00" with the caret at 1 that distance is 3, so in "-5,00" it lands at 2,
        // still after the 5.
        const int fromEnd = int(t.size()) - caret;
        if (v > 0)
            t.prepend(QLatin1Char('-'));
        else if (v < 0)
            t.remove(0, 1);
        else
            return false;
        setText(t);
        setCursorPosition(qMax(0, int(t.size()) - fromEnd));
        return false;
    }
    const qsizetype sepAt = t.indexOf(sep);
    if (c == sep) {
        // A second separator is not inserted; the caret just steps behind the existing one.
        if (sepAt >= 0 && !allSelected()) {
            setCursorPosition(int(sepAt) + 1);
            return false;
        }
        // Digits right of the caret become decimals, so the surplus is cut first. With two
        // decimals, a separator typed after the 1 of "12345" leaves "123" here and "1,23" once it
        // is inserted.
        if (!allSelected() && t.size() - caret > m_decimals) {
            t.truncate(caret + m_decimals);
            setText(t);
            setCursorPosition(caret);
        }
        return true;
    }
    // When the decimals are full, a digit typed among them pushes out the last one: "1,25" with
    // two decimals and the caret after the comma takes a 7 as "1,72". At the end there is nothing
    // to push out, so the digit is refused.
    if (sepAt >= 0 && caret > sepAt && t.size() - sepAt - 1 >= m_decimals && !hasSelectedText()) {
        if (caret < t.size()) {
            t.chop(1);
            setText(t);
            setCursorPosition(caret);
        } else if (c != backspace) {
            beep();
            return false;
        }
    }
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool shortcut = event->matches(QKeySequence::Copy) ||
                          event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    // Keys without a single printable character, such as arrows, go straight to the base class
    // along with Delete and the clipboard shortcuts, past both the hook and filter.
    if (typed.size() != 1 || shortcut || event->key() == Qt::Key_Delete ||
        (!typed.at(0).isPrint() && event->key() != Qt::Key_Backspace)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar c = event->key() == Qt::Key_Backspace ? QChar(QLatin1Char('\b')) : typed.at(0);
    if (OnKeyPress)
        OnKeyPress(c);
    // A null character left by the hook drops the key. Accepting the event keeps a refused key
    // from reaching the parent widget.
    if (c.isNull() || !filter(c)) {
        event->accept();
        return;
    }
    if (c == QLatin1Char('\b')) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The base class inserts the event's text, so a changed character needs an event of its own.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(c));
    QLineEdit::keyPressEvent(&replaced);
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Setting the text clears the selection, so this comes before selectAll.
    setText(fixedText(Value()));
    QLineEdit::focusInEvent(event);
    selectAll();
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The press that brought the focus would put the caret under the pointer and drop the
    // selection made in focusInEvent, so all is selected again. Later clicks place the caret as
    // usual.
    if (m_selectOnClick) {
        m_selectOnClick = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    m_selectOnClick = false;
    if (outOfRange()) {
        if (OnOutOfRange)
            OnOutOfRange(this);
        else
            beep();
        selectAll();
        // Take the focus back once the focus change has finished; the
        // owner's exit handling (editingFinished) is not run.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    update();
    QLineEdit::focusOutEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    // While editing, the base class draws the real text, caret and selection. Otherwise only the
    // frame and the formatted number are drawn, and text() stays as it is.
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).adjusted(2, 0, -1, 0);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(m_alignment | Qt::AlignVCenter), displayText());
}
