#pragma once

#include <functional>

class QWidget;

namespace framework {

// A control's exit handling: what runs when the focus leaves it, typically a
// validation that raises. When the user moves the focus (mouse, Tab) the
// handler runs through the event guard and a failure puts the focus back on
// the control. The window's own moves (below) run it directly, so that a
// failure stops the action that moved the focus.
using ExitHandler = std::function<void()>;

// An empty handler detaches. One handler per control.
void setOnExit(QWidget& control, ExitHandler handler);
ExitHandler onExit(const QWidget& control);

// Moves the focus away from control with move(), then runs the control's
// exit handler (after the move, so that a control that writes its text on
// losing the focus has done so). When the handler fails, the focus goes
// back to the control and the error propagates.
void leaveControl(QWidget& control, const std::function<void()>& move);

// Takes the focus away from the window's focused control, so that its exit
// handling runs before a save or a search; throws what that handling throws.
void takeFocusAway(QWidget& window);

// Moves the focus to the next control in the window's tab order, from the
// focused control (its exit handling first) or from the start when no
// control has the focus.
void focusNextControl(QWidget& window);

} // namespace framework
