#pragma once
#include <memory>
#include <string>

#include "backends/sdl/Fonts.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace mz {

class Engine;
class Renderer;
struct Viewport;

// The window's renderer drawing into a picture in memory: no display needed.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(FontFile font);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the current frame into a w x h picture, the canvas fitted as in the window.
    bool render(Engine& engine, int w, int h, std::string& error);
    bool render(Engine& engine, const Viewport& vp, std::string& error);
    SDL_Surface* surface() const { return surface_; }
    // The renderer of the last render, for measuring what it drew.
    Renderer* renderer() const { return renderer_.get(); }

private:
    bool resize(int w, int h, std::string& error);
    FontFile font_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Draws the current frame off screen at the engine's screen size into a PNG file.
// Fonts and pictures stay cached between calls.
bool saveScreenshot(Engine& engine, const std::string& path, const std::string& font, std::string& error);

}  // namespace mz
