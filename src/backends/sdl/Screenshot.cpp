#include "backends/sdl/Screenshot.h"

namespace mz {

bool saveScreenshot(Engine& engine, const std::string& path, const std::string& font, std::string& error) {
    (void)engine;
    (void)path;
    (void)font;
    error = "the renderer is not part of this build yet";
    return false;
}

}  // namespace mz
