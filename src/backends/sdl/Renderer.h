#pragma once
// Draws the current scene's view tree (and the house ads over it) onto any SDL renderer:
// the window's, or a software one for screenshots.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "backends/sdl/Fonts.h"
#include "platform/DrawList.h"
#include "platform/TextBlock.h"
#include "platform/View.h"

namespace mz {

class Engine;
class AssetCatalog;

class Renderer {
public:
    // `pixels`: the picture a software renderer draws into, if any; plain fills then go
    // straight into it, many times faster than SDL's blended fill.
    Renderer(SDL_Renderer* target, FontFile font, SDL_Surface* pixels = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False with a message when the font file does not open.
    bool ready(std::string& error);
    // Clears the output to black and draws the scene, then the house ads if the platform has them.
    void draw(Engine& engine, const Viewport& vp);
    // Drops every texture (the window's renderer lost them).
    void forgetTextures();

    // Where a shown text's lines land (their line boxes, outline included), in canvas units;
    // nothing for an empty text.
    std::optional<Box> textBounds(const View& v, const Viewport& vp);

    std::size_t spriteCount() const { return sprites_.size(); }
    std::size_t textCount() const { return texts_.size(); }

private:
    struct Sprite {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool opaque = false;
        bool uniform = false;  // one colour throughout: drawn as a filled rectangle
        Color color;
        std::uint64_t used = 0;  // the draw that last needed it
    };
    struct TextTex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0, pad = 0;
        int inkX = 0, inkW = 0;  // where the longest line runs, in texture pixels
        std::uint64_t used = 0;
    };

    const Sprite& sprite(const AssetCatalog& assets, const std::string& name);
    TTF_Font* font(int px, int outline);
    int advance(TTF_Font* f, int px, char32_t cp);
    const TextTex* textTexture(const TextComp& t, int px, int wrapPx);

    void execute(const DrawItem& it, const AssetCatalog& assets, const Viewport& vp);
    void drawText(const TextComp& t, const Affine& m, Box box, float alpha, const Viewport& vp);
    struct PlacedText {
        const TextTex* tex;
        Box quad;   // the texture, in the element's local units
        Box lines;  // the part its lines fill
    };
    std::optional<PlacedText> placeText(const TextComp& t, const Affine& m, Box box, const Viewport& vp);
    void drawQuad(SDL_Texture* tex, int texW, int texH, const Affine& m, Box box, Color mod, bool opaque,
                  bool pixelExact, const Viewport& vp);
    void beginScene(std::uint64_t serial);
    void sweepTexts();
    // Pictures not drawn this frame go, oldest first, once they pass the budget.
    void sweepSprites();
    static constexpr std::size_t kSpriteBudget = 48u << 20;  // bytes of pixels

    DrawList list_;
    SDL_Renderer* r_;
    SDL_Surface* pixels_;
    SDL_Rect clip_{0, 0, 0, 0};
    FontFile fontFile_;
    std::uint64_t scene_ = ~std::uint64_t(0);
    std::uint64_t draws_ = 0;
    std::unordered_map<std::string, Sprite> sprites_;
    std::size_t spriteBytes_ = 0;
    std::unordered_map<std::string, TextTex> texts_;
    struct FontEntry {
        TTF_Font* font = nullptr;
        std::uint64_t used = 0;
    };
    std::map<std::pair<int, int>, FontEntry> fonts_;
    AdvanceCache advances_;
    std::map<std::string, bool> missingReported_;
};

}  // namespace mz
