#include "backends/sdl/DesktopServices.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

namespace mz {

void DesktopShare::share(const std::string& text, const std::string& url, const std::string& imagePath) {
    Share::share(text, url, imagePath);
    std::string clip = text;
    if (!url.empty() && text.find(url) == std::string::npos) clip += (clip.empty() ? "" : "\n") + url;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(clip.c_str());
    if (!url.empty()) SDL_OpenURL(url.c_str());
}

void DesktopUrlOpener::open(const std::string& url) {
    UrlOpener::open(url);
    if (!url.empty()) SDL_OpenURL(url.c_str());
}

bool DesktopNetwork::reachable() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == "lo") continue;
        std::ifstream in(it->path() / "operstate");
        std::string state;
        if (in >> state && state == "up") return true;
    }
    return false;
}

}  // namespace mz
