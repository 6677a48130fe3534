#pragma once

class QWidget;

namespace framework {

// Before an action leaves or reloads a row (a save, a new row, a check, a
// report, a reordering), what an open cell editor of the window's grids
// holds goes into its row, so that the action acts on what the screen
// shows. False when a typed value was refused (the clerk has been told):
// the action then stops.
bool commitCellEditors(QWidget& window);

} // namespace framework
