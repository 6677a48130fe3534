#pragma once

#include <QDateEdit>

namespace framework {

// A date box that a click on its text or frame does not change. With the
// calendar pop-up on, Qt 6.4 hit-tests a press as a combo box but lets the
// spin box act on it, which reads the edit field as its down button and the
// frame as its up button and steps the date.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool onPopupArrow(const QPoint& at) const;
};

} // namespace framework
