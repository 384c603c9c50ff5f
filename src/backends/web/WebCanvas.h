#pragma once
// Turns the shared draw list into the page's packed frame (PageDrawList.h), handed over in one
// call and drawn on its <canvas> (Canvas 2D): pictures are the same PNGs, fetched by the page;
// text is laid out here with the shared line breaking and the browser's glyph widths, and
// drawn by the page once per block into a cache.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "backends/web/Page.h"
#include "backends/web/PageDrawList.h"
#include "platform/DrawList.h"
#include "platform/TextBlock.h"

namespace mz {

class Engine;

// A one-colour picture's colour as the page gives it (PagePicture::rgba, 0xRRGGBBAA).
Color pagePictureColor(std::uint32_t rgba);

class WebCanvas {
public:
    WebCanvas(Page& page, WebFontMetrics metrics) : page_(page), metrics_(metrics) {}
    // Clears the canvas to black and draws the scene and, if given, the house ads, fitted into vp.
    void draw(Engine& engine, const Viewport& vp, const HouseAdLook* ads);
    // True once every picture the last draw wanted had arrived.
    bool complete() const { return complete_; }

private:
    struct Sprite {
        int id = -1;
        int w = 0, h = 0;
        bool opaque = false;
        bool uniform = false;  // one colour throughout: drawn as a fill
        Color color;
    };
    struct Block {
        int id = -1;
        int w = 0, h = 0, pad = 0;
        int inkX = 0, inkW = 0;  // where the longest line runs, for the backing band
        std::uint64_t used = 0;
    };

    Sprite& sprite(const std::string& name);
    const Block* block(const TextComp& t, int px, int wrapPx);
    void execute(const DrawItem& it, const Viewport& vp);
    // An opaque, unrotated picture or fill over the whole canvas.
    bool coversCanvas(const DrawItem& it, const Viewport& vp);
    void drawText(const TextComp& t, const Affine& m, Box box, float alpha, const Viewport& vp);
    void quad(int sprite, int block, const Affine& m, Box box, Color mod, bool pixelExact, int texW, int texH,
              const Viewport& vp);
    void sweep();

    Page& page_;
    WebFontMetrics metrics_;
    PageDrawWriter out_;
    DrawList list_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_map<std::string, Block> blocks_;
    AdvanceCache advances_;
    std::uint64_t draws_ = 0;
    int nextBlock_ = 1;
    bool complete_ = true;
};

}  // namespace mz
