/*
 * Asks X11 directly for the window's size, and returns false under another windowing system or in
 * a build without X11.
 */
#include "backends/sdl/WindowSize.h"

#include <SDL_syswm.h>

namespace mz {

bool realWindowSize(SDL_Window* window, int& w, int& h) {
#if defined(MZ_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) || a.width <= 0 || a.height <= 0)
        return false;
    w = a.width;
    h = a.height;
    return true;
#else
    (void)window;
    (void)w;
    (void)h;
    return false;
#endif
}

}  // namespace mz
