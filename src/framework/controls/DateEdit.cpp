#include "framework/controls/DateEdit.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace framework {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {}

bool DateEdit::onPopupArrow(const QPoint& at) const {
    // The same hit test Qt makes for the pop-up's arrow.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, at, this) ==
           QStyle::SC_ComboBoxArrow;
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
