/*
 * Commits the open cell editor of each DBGrid below a window, at any depth.
 */
#include "framework/windows/CellEditors.h"

#include "framework/controls/DBGrid.h"

namespace framework {

bool commitCellEditors(QWidget& window) {
    bool written = true;
    // commitEditor() stands left of && so that one refusal does not skip the remaining grids.
    for (DBGrid* grid : window.findChildren<DBGrid*>())
        written = grid->commitEditor() && written;
    return written;
}

} // namespace framework
