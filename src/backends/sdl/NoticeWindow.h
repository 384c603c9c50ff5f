#pragma once
// A small window that says one thing and closes on a tap, a key or after a while: for what
// the player must read when the game cannot start, since nobody reads standard error of a
// program started from a menu.
#include <string>

#include "backends/sdl/Fonts.h"

namespace mz {

// Blocks until the player closes the window (or `seconds` pass). False if no window could be
// shown at all.
bool showNoticeWindow(const std::string& title, const std::string& text, const FontFile& font,
                      double seconds = 60.0);

}  // namespace mz
