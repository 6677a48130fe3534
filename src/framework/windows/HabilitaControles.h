#pragma once

class QWidget;

namespace framework {

// Enables or disables the input controls inside container, nested
// containers included. Text fields stay enabled, so their text can still be
// selected and copied, and only turn read-only; every other input control
// (buttons, check boxes, memos, date edits, combo boxes, grids) is greyed
// out. Labels and frames are left alone.
void HabilitaControles(QWidget& container, bool flag);

} // namespace framework
