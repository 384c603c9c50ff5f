/*
 * Asks SDL for the per-user data folder and strips trailing slashes, keeping a lone "/".
 */
#include "backends/sdl/SdlPaths.h"

#include <SDL.h>

namespace mz {

std::string userDataDir() {
    char* p = SDL_GetPrefPath("mizunagi", "mizunagi");
    if (!p) return "";
    std::string s(p);
    SDL_free(p);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace mz
