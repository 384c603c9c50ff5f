#pragma once
#include <string>

namespace mz {
class Engine;
// Draws the current frame off screen, with the window's renderer, into a PNG file.
bool saveScreenshot(Engine& engine, const std::string& path, const std::string& font, std::string& error);
}  // namespace mz
