#pragma once

#include <QDateEdit>

namespace framework {

// A date box typed into like a masked field: a click selects the section
// under the pointer, typing over the whole text or into an empty box starts
// at the first section, a separator typed where Qt has already moved on is
// dropped, and Tab leaves the box instead of walking its sections.
//
// A click on its text or frame does not change the date either. With the
// calendar pop-up on, Qt 6.4 hit-tests a press as a combo box but lets the
// spin box act on it, which reads the edit field as its down button and the
// frame as its up button and steps the date.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool onPopupArrow(const QPoint& at) const;
    void selectCurrentSection();
    // The box shows its special value text: the data box's empty date.
    bool showsSpecialValue() const;

    // Set when typing has just filled a section and Qt moved on to the next.
    bool m_movedOn = false;
};

} // namespace framework
