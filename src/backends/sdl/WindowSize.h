#pragma once
// The size a window really has on the screen. SDL keeps its own idea of it, and without a
// window manager that grants full screen that idea is the display's size while the window
// stays as it was.
#include <SDL.h>

namespace mz {

// The window's size in window units as the windowing system reports it; false when it
// cannot tell (then SDL's own size is the one to trust).
bool realWindowSize(SDL_Window* window, int& w, int& h);

}  // namespace mz
