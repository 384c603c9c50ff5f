/*
 * Draws the engine's frame into an in-memory surface through an SDL software renderer, and saves
 * such a picture as PNG. Each render first goes through resize, which rebuilds the surface, the
 * software renderer and the Renderer when the size changes, then draws. saveScreenshot keeps one
 * such object in statics, starts the font and image libraries on demand and writes out the
 * surface.
 */
#include "backends/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "backends/sdl/Renderer.h"
#include "platform/Engine.h"

namespace mz {

OffscreenRenderer::OffscreenRenderer(FontFile font) : font_(std::move(font)) {}

OffscreenRenderer::~OffscreenRenderer() {
    // Renderer keeps raw pointers to soft_ and surface_, and soft_ draws into surface_, so they go
    // in reverse order of creation.
    renderer_.reset();
    if (soft_) SDL_DestroyRenderer(soft_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::resize(int w, int h, std::string& error) {
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    renderer_.reset();
    if (soft_) SDL_DestroyRenderer(soft_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared so that the single check below catches a failed surface as well as a failed
    // renderer.
    soft_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) soft_ = SDL_CreateSoftwareRenderer(surface_);
    if (!soft_) {
        error = std::string("cannot make a picture to draw into: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<Renderer>(soft_, font_, surface_);
    return renderer_->ready(error);
}

bool OffscreenRenderer::render(Engine& engine, int w, int h, std::string& error) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        error = "bad picture size " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    if (!resize(w, h, error)) return false;
    return render(engine, fitViewport(engine, w, h), error);
}

bool OffscreenRenderer::render(Engine& engine, const Viewport& vp, std::string& error) {
    if (!resize(vp.outW, vp.outH, error)) return false;
    renderer_->draw(engine, vp);
    // SDL may batch draw calls; flushing puts the pixels into surface_ before a caller reads them.
    SDL_RenderFlush(soft_);
    return true;
}

bool saveScreenshot(Engine& engine, const std::string& path, const std::string& font, std::string& error) {
    // Kept for the life of the process, so repeated screenshots reuse fonts and pictures.
    static std::unique_ptr<OffscreenRenderer> shot;
    static std::string shotFont;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    if (!shot || shotFont != font) {
        FontFile ff;
        // A failed font lookup returns before either static changes, so the earlier renderer stays
        // usable.
        if (!findJapaneseFont(font, ff, error)) return false;
        shot = std::make_unique<OffscreenRenderer>(ff);
        shotFont = font;
    }
    // Rounded, not truncated: a width of 1279.6 gives 1280 pixels.
    Vec2 s = engine.screen();
    if (!shot->render(engine, int(std::lround(s.x)), int(std::lround(s.y)), error)) return false;
    if (IMG_SavePNG(shot->surface(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    // The PNG writer does not see a write that failed late (a full disk): read the file back.
    SDL_Surface* back = IMG_Load(path.c_str());
    const bool whole = back && back->w == shot->surface()->w && back->h == shot->surface()->h;
    if (back) SDL_FreeSurface(back);
    if (!whole) {
        error = "cannot write " + path + ": the file does not hold the picture (is the disk full?)";
        return false;
    }
    return true;
}

}  // namespace mz
