#pragma once

namespace orvexhost {

// Keeps Qt's notices that say nothing to the user off the console: the
// missing XDG_RUNTIME_DIR of a root shell or container (Qt then picks
// /tmp/runtime-USER itself, which is chosen here instead, quietly) and the
// offscreen platform's "does not support propagateSizeHints()". Call it
// before the application object exists.
void quietConsole();

} // namespace orvexhost
