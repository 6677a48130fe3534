#pragma once

class QWidget;

namespace framework {

// Centres the window on the screen it is on (the primary screen before it
// is shown).
void centreOnScreen(QWidget& window);

} // namespace framework
