/*
 * Draws one frame by turning the scene and the optional ads into a list of items, then sending the
 * page only those from the last full cover onwards. Pictures and laid-out text blocks are looked
 * up in caches that outlive the frame, and every item ends in quad, which chooses between a fill,
 * a polygon and a textured quad. The draw counter ties the steps together: draw raises it first,
 * block stamps what it uses with it, and sweep afterwards drops blocks with an older stamp.
 */
#include "backends/web/WebCanvas.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/TextBlock.h"

namespace mz {

namespace {

EM_JS(void, mzBegin, (int w, int h, int cx, int cy, int cw, int ch, int clear), {
    globalThis.MZ.gfx.begin(w, h, cx, cy, cw, ch, clear);
});
EM_JS(void, mzEnd, (), { globalThis.MZ.gfx.end(); });
EM_JS(int, mzSpriteId, (const char* name), { return globalThis.MZ.gfx.spriteId(UTF8ToString(name)); });
EM_JS(int, mzSpriteW, (int id), { return globalThis.MZ.gfx.spriteW(id); });
EM_JS(int, mzSpriteH, (int id), { return globalThis.MZ.gfx.spriteH(id); });
EM_JS(int, mzSpriteOpaque, (int id), { return globalThis.MZ.gfx.spriteOpaque(id) ? 1 : 0; });
// 0xRRGGBBAA of a picture with one colour throughout, else -1.
EM_JS(double, mzSpriteUniform, (int id), { return globalThis.MZ.gfx.spriteUniform(id); });
EM_JS(void, mzFill, (float x, float y, float w, float h, float r, float g, float b, float a), {
    globalThis.MZ.gfx.fill(x, y, w, h, r, g, b, a);
});
EM_JS(void, mzFillPoly, (float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float r,
                        float g, float b, float a), {
    globalThis.MZ.gfx.poly(x0, y0, x1, y1, x2, y2, x3, y3, r, g, b, a);
});
// sprite >= 0 draws a picture, else block is a text block; axis-aligned when angle and flip are 0.
EM_JS(void, mzQuad, (int sprite, int block, float cx, float cy, float w, float h, float angle, int flip, float r,
                     float g, float b, float a, int exact), {
    globalThis.MZ.gfx.quad(sprite, block, cx, cy, w, h, angle, flip, r, g, b, a, exact);
});
EM_JS(float, mzAdvance, (int px, int cp), { return globalThis.MZ.gfx.advance(px, cp); });
EM_JS(float, mzRunWidth, (int px, const char* s), { return globalThis.MZ.gfx.runWidth(px, UTF8ToString(s)); });
EM_JS(void, mzBlock, (int id, int w, int h, int px, int outline, float ascent, const char* lines), {
    globalThis.MZ.gfx.block(id, w, h, px, outline, ascent, UTF8ToString(lines));
});
EM_JS(void, mzBlockFree, (int id), { globalThis.MZ.gfx.blockFree(id); });

// Clamped before scaling so that values outside 0 to 1 cannot wrap round; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Finds or creates the cache entry for a picture. The id is requested once per name, and a name
// containing ".." keeps id -1 without the page being asked. While the width is still 0 the size is
// asked for again on each call, so a picture that arrives late is picked up then. The returned
// reference survives later insertions, since unordered_map does not move its elements.
WebCanvas::Sprite& WebCanvas::sprite(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        Sprite s;
        if (name.find("..") == std::string::npos) s.id = mzSpriteId(name.c_str());
        it = sprites_.emplace(name, s).first;
    }
    Sprite& s = it->second;
    if (s.id >= 0 && s.w <= 0) {
        s.w = mzSpriteW(s.id);
        s.h = mzSpriteH(s.id);
        if (s.w > 0) {
            s.opaque = mzSpriteOpaque(s.id) != 0;
            // A double holds all 32 colour bits as well as -1, which an int could not: 0xFF8000FF
            // is above the int range and unpacks to red 1, green 128/255, blue 0, alpha 1.
            double u = mzSpriteUniform(s.id);
            if (u >= 0) {
                auto v = std::uint32_t(u);
                s.uniform = true;
                s.color = {(v >> 24) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
            }
        }
    }
    return s;
}

// Returns the cached block for this text, size and wrap width, laying it out and handing it to the
// page on first use. Text that leaves no ink is cached too, with id -1, so it is not laid out
// again each frame; callers get null for it. The pointer holds until sweep erases the entry.
const WebCanvas::Block* WebCanvas::block(const TextComp& t, int px, int wrapPx) {
    std::string key = textBlockKey(t, px, wrapPx);
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.used = draws_;
        return it->second.id >= 0 ? &it->second : nullptr;
    }
    int outlinePx = textOutlinePx(t, px);
    TextMeasure m;
    // Widths are rounded to whole pixels so the layout works in integers, and kept per size and
    // code point to save calls into the page.
    m.advance = [&](char32_t cp) {
        return advances_.get(px, cp, [&] { return int(std::lround(mzAdvance(px, int(cp)))); });
    };
    m.runWidth = [&](const std::string& run) { return int(std::lround(mzRunWidth(px, run.c_str()))); };
    // Rounded separately so the baseline sits on a whole pixel: at size 20 with 0.88 and 0.12 they
    // become 18 and 2, a font height of 20.
    int ascent = int(std::lround(metrics_.ascent * px)), descent = int(std::lround(metrics_.descent * px));
    m.fontHeight = ascent + descent;
    m.lineSkip = m.fontHeight + int(std::lround(metrics_.lineGap * px));
    TextBlockLayout lay = layoutTextBlock(t, wrapPx, outlinePx, m);
    Block b;
    b.used = draws_;
    if (lay.anyInk && lay.w > 0 && lay.h > 0) {
        // [[x, y, "whole line for the outline", [[x, "#rrggbbaa", "run"], ...]], ...]
        nlohmann::json lines = nlohmann::json::array();
        for (const TextBlockLine& line : lay.lines) {
            if (line.runs.empty()) continue;
            nlohmann::json runs = nlohmann::json::array();
            for (const TextBlockRun& run : line.runs) {
                char col[16];
                std::snprintf(col, sizeof col, "#%02x%02x%02x%02x", byte(run.color.r), byte(run.color.g),
                              byte(run.color.b), byte(run.color.a));
                runs.push_back({run.x, col, run.utf8});
            }
            // The whole line is sent only when there is an outline to draw from it; otherwise the
            // string stays empty.
            lines.push_back({line.x, line.y, outlinePx ? line.whole : std::string(), runs});
        }
        b.id = nextBlock_++;
        b.w = lay.w;
        b.h = lay.h;
        b.pad = lay.pad;
        b.inkX = lay.inkX;
        b.inkW = lay.inkW;
        // With the replace handler, invalid UTF-8 becomes a replacement character; the default
        // handler would throw in the middle of a frame.
        std::string text = lines.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        mzBlock(b.id, b.w, b.h, px, outlinePx, float(ascent), text.c_str());
    }
    auto& slot = blocks_[key];
    slot = b;
    return slot.id >= 0 ? &slot : nullptr;
}

void WebCanvas::sweep() {
    // Texts that change every second (a clock) must not pile up.
    if (blocks_.size() <= 160) return;
    // Blocks stamped by the current draw stay even when there are more than 160, so this must run
    // after all items are executed. The page's copy is freed along with the entry.
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (it->second.used < draws_) {
            if (it->second.id >= 0) mzBlockFree(it->second.id);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebCanvas::draw(Engine& engine, const Viewport& vp, const HouseAdLook* ads) {
    ++draws_;
    complete_ = true;
    // Size of the canvas area in output pixels: 1080 units at k = 0.5 take 540.
    int cw = int(std::lround(vp.canvas.x * vp.k)), ch = int(std::lround(vp.canvas.y * vp.k));
    SpriteSizeFn size = [&](const std::string& name, int& w, int& h) {
        Sprite& s = sprite(name);
        w = s.w;
        h = s.h;
        if (s.id >= 0 && s.w <= 0) complete_ = false;  // still on its way
        return s.w > 0;
    };
    list_.clear();
    if (const Scene* sc = engine.scene()) list_.addTree(sc->root(), size);
    if (ads) list_.addHouseAd(*ads, vp.canvas, engine.assets(), size);
    // Software canvases pay for every pixel: start at the last thing that hides all before it.
    const auto& items = list_.items();
    // Searches from the top down. With a background, an opaque full-size fill and a text, it stops
    // at index 1 and the background is not drawn.
    std::size_t from = 0;
    for (std::size_t i = items.size(); i-- > 0;)
        if (coversCanvas(items[i], vp)) {
            from = i;
            break;
        }
    // from is 0 both when nothing covers and when the first item does, so that item is tested
    // again.
    bool covered = from > 0 || (!items.empty() && coversCanvas(items[0], vp));
    // Bars are output pixels outside the canvas area. No item is relied on to paint them, so the
    // clear is skipped only when there are none and the canvas itself is covered.
    bool bars = int(vp.offX) > 0 || int(vp.offY) > 0 || cw < vp.outW || ch < vp.outH;
    mzBegin(vp.outW, vp.outH, int(vp.offX), int(vp.offY), cw, ch, covered && !bars ? 0 : 1);
    for (std::size_t i = from; i < items.size(); ++i) execute(items[i], vp);
    mzEnd();
    sweep();
}

bool WebCanvas::coversCanvas(const DrawItem& it, const Viewport& vp) {
    // Without rotation or skew (b and c zero) and without mirroring (a and d positive), the two
    // transformed corners below really are the minimum and maximum.
    if (it.color.a < 0.999f || it.m.b != 0 || it.m.c != 0 || it.m.a <= 0 || it.m.d <= 0) return false;
    if (it.kind == DrawItem::Kind::Picture) {
        const Sprite& s = sprite(*it.sprite);
        if (!s.opaque || s.w <= 0 || (it.aspectFitted && !s.uniform)) return false;
    } else if (it.kind != DrawItem::Kind::Fill) {
        return false;
    }
    Vec2 lo = it.m.apply({it.box.x, it.box.y}), hi = it.m.apply({it.box.x + it.box.w, it.box.y + it.box.h});
    // Divided by k because the comparison is in canvas units: at k = 2 the tolerance is 0.25
    // units.
    const float e = 0.5f / vp.k;  // half a pixel
    return lo.x <= e && lo.y <= e && hi.x >= vp.canvas.x - e && hi.y >= vp.canvas.y - e;
}

void WebCanvas::execute(const DrawItem& it, const Viewport& vp) {
    switch (it.kind) {
        // Sprite -1 with block 0 is how quad is told to paint a plain fill.
        case DrawItem::Kind::Fill: quad(-1, 0, it.m, it.box, it.color, false, 0, 0, vp); break;
        case DrawItem::Kind::Picture: {
            const Sprite& s = sprite(*it.sprite);
            if (s.uniform && !it.aspectFitted)  // the same pixels as a plain fill, much cheaper
                quad(-1, 0, it.m, it.box, s.color * it.color, false, 0, 0, vp);
            else
                quad(s.id, 0, it.m, it.box, it.color, false, s.w, s.h, vp);
            break;
        }
        case DrawItem::Kind::Text: drawText(*it.text, it.m, it.box, it.color.a, vp); break;
    }
}

// Sizes the text in output pixels, then converts the block back to local units with u so that the
// item's own transform places it. Text under 2 pixels is skipped. The backing goes first, to lie
// beneath the glyphs, and the block is modulated with white because its runs already carry their
// colours; only alpha is applied here.
void WebCanvas::drawText(const TextComp& t, const Affine& m, Box box, float alpha, const Viewport& vp) {
    TextPixels tp = textPixels(t, m, box, vp.k);
    if (tp.px < 2) return;
    float u = tp.unit;  // local units per block pixel
    const Block* b = block(t, tp.px, tp.wrapPx);
    if (!b) return;
    float tw = b->w * u, th = b->h * u, pad = b->pad * u;
    Vec2 o = textBlockOrigin(t, box, tw, th, pad);
    if (t.backing.a > 0)
        quad(-1, 0, m, textBackingBox(t, {o.x + b->inkX * u, o.y, b->inkW * u, th}),
             {t.backing.r, t.backing.g, t.backing.b, t.backing.a * alpha}, false, 0, 0, vp);
    quad(-1, b->id, m, {o.x, o.y, tw, th}, {1, 1, 1, alpha}, true, b->w, b->h, vp);
}

void WebCanvas::quad(int spriteId, int blockId, const Affine& m, Box box, Color mod, bool pixelExact, int texW,
                     int texH, const Viewport& vp) {
    std::optional<PixelQuad> q = placeQuadPixels(m, box, vp);
    if (!q) return;
    float w = q->w, h = q->h;
    Vec2 c = q->center;
    if (byte(mod.a) == 0) return;
    bool axis = std::fabs(q->angle) < 0.01f && !q->flipV;
    // A text block landing within 1.5 pixels of its own size is drawn at exactly that size, which
    // avoids resampling the glyphs: a 200x40 block placed at 200.8x39.6 is drawn 200x40.
    bool exact = pixelExact && axis && std::fabs(w - texW) < 1.5f && std::fabs(h - texH) < 1.5f;
    if (spriteId < 0 && blockId == 0) {
        // remainder measures the distance to the nearest multiple of 180, so 0, 180 and 359.995
        // degrees all pass.
        if (std::fabs(std::remainder(q->angle, 180.0f)) < 0.01f) {
            // A flipped or half-turned rectangle covers the same pixels; snapped like the desktop.
            float x0 = std::round(c.x - w / 2), x1 = std::round(c.x + w / 2);
            float y0 = std::round(c.y - h / 2), y1 = std::round(c.y + h / 2);
            mzFill(x0, y0, x1 - x0, y1 - y0, mod.r, mod.g, mod.b, mod.a);
            return;
        }
        Vec2 p[4];
        // Listed in order round the box, so the polygon does not cross itself.
        const Vec2 corners[4] = {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h},
                                 {box.x, box.y + box.h}};
        for (int i = 0; i < 4; ++i) p[i] = vp.toPixels(m.apply(corners[i]));
        mzFillPoly(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, mod.r, mod.g, mod.b, mod.a);
        return;
    }
    if (spriteId < 0 && blockId <= 0) return;
    mzQuad(spriteId, blockId, c.x, c.y, exact ? float(texW) : w, exact ? float(texH) : h, axis ? 0.0f : q->angle,
           q->flipV ? 1 : 0, mod.r, mod.g, mod.b, mod.a, axis ? 1 : 0);
}

}  // namespace mz
