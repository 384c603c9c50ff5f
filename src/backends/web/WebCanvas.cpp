/*
 * Turns a scene into one packed frame and hands it to the page. draw() gathers the items, skips
 * those hidden behind a full cover, writes Begin and lets execute() send the rest through quad(),
 * which writes the drawing operations. Sprites and text blocks are remembered between frames, and
 * a block is defined in the same buffer just before its first use. draws_ stamps each block's last
 * use, so sweep() has to run before it is increased.
 */
#include "backends/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/TextBlock.h"

namespace mz {

namespace {

// Clamps before rounding, so 1.2 gives 255 and 0.5 gives 128.
std::uint8_t byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
PageRgba bytes(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

}  // namespace

Color pagePictureColor(std::uint32_t rgba) {
    // Red sits in the top byte: 0xFF8000FF gives about 1, 0.5, 0, 1.
    auto at = [&](int shift) { return float((rgba >> shift) & 0xFF) / 255.0f; };
    return {at(24), at(16), at(8), at(0)};
}

// An entry has three states: a negative id is given up and not asked for again, an id of 0 or more
// without a width is still awaited, and one with a width is complete. The reference stays valid
// while other sprites are added, since the map does not move its elements.
WebCanvas::Sprite& WebCanvas::sprite(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        Sprite s;
        s.id = name.find("..") == std::string::npos ? 0 : -1;
        it = sprites_.emplace(name, s).first;
    }
    Sprite& s = it->second;
    if (s.id >= 0 && s.w <= 0) {  // asked for until it arrived
        PagePicture p = page_.picture(name);
        s.id = p.id;
        if (p.id >= 0 && p.w > 0) {
            s.w = p.w;
            s.h = p.h;
            s.opaque = p.opaque;
            s.uniform = p.uniform;
            if (p.uniform) s.color = pagePictureColor(p.rgba);
        }
    }
    return s;
}

// Finds or builds the block for a text at one pixel size and wrap width; null means there is
// nothing to draw. A text without ink is remembered too, with id -1, so it is not laid out again
// on each frame. The pointer lasts until sweep() erases the entry.
const WebCanvas::Block* WebCanvas::block(const TextComp& t, int px, int wrapPx) {
    std::string key = textBlockKey(t, px, wrapPx);
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.used = draws_;
        return it->second.id >= 0 ? &it->second : nullptr;
    }
    int outlinePx = textOutlinePx(t, px);
    TextMeasure m;
    m.advance = [&](char32_t cp) {
        return advances_.get(px, cp, [&] { return int(std::lround(page_.advance(px, cp))); });
    };
    m.runWidth = [&](const std::string& run) { return int(std::lround(page_.runWidth(px, run))); };
    // Rounded apart, then added, so the baseline and the height are both whole pixels. At px 20,
    // 0.93 and 0.24 give 19 + 5 = 24, where the rounded sum would be 23.
    int ascent = int(std::lround(metrics_.ascent * px)), descent = int(std::lround(metrics_.descent * px));
    m.fontHeight = ascent + descent;
    m.lineSkip = m.fontHeight + int(std::lround(metrics_.lineGap * px));
    TextBlockLayout lay = layoutTextBlock(t, wrapPx, outlinePx, m);
    Block b;
    b.used = draws_;
    if (lay.anyInk && lay.w > 0 && lay.h > 0) {
        PageDrawOp def;
        def.kind = PageDrawOp::Kind::DefineBlock;
        for (const TextBlockLine& line : lay.lines) {
            // Dropping an empty line leaves the gap intact, since each line carries its own y.
            if (line.runs.empty()) continue;
            PageTextLine out{float(line.x), float(line.y), outlinePx ? line.whole : std::string(), {}};
            for (const TextBlockRun& run : line.runs) out.runs.push_back({float(run.x), bytes(run.color), run.utf8});
            def.lines.push_back(std::move(out));
        }
        // Ids start at 1 and are not reused; quad() takes 0 to mean no block.
        b.id = nextBlock_++;
        b.w = lay.w;
        b.h = lay.h;
        b.pad = lay.pad;
        b.inkX = lay.inkX;
        b.inkW = lay.inkW;
        def.id = b.id;
        def.w = float(b.w);
        def.h = float(b.h);
        def.px = px;
        def.outline = outlinePx;
        def.ascent = float(ascent);
        out_.add(def);  // ahead of its first use in this frame
    }
    // The copy in the map is the one to return, as b ends with this call.
    auto& slot = blocks_[key];
    slot = b;
    return slot.id >= 0 ? &slot : nullptr;
}

// At this point draws_ still holds the last frame's number: with 7, a block stamped 7 stays and
// one stamped 6 goes. The limit only triggers the sweep and is no cap, so 200 texts drawn in the
// last frame all stay.
void WebCanvas::sweep() {
    // Texts that change every second (a clock) must not pile up: those the last frame did not
    // draw go.
    if (blocks_.size() <= 160) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (it->second.used < draws_) {
            // A block without ink was never defined on the page, so there is nothing to free
            // there.
            if (it->second.id >= 0) {
                PageDrawOp op;
                op.kind = PageDrawOp::Kind::FreeBlock;
                op.id = it->second.id;
                out_.add(op);
            }
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebCanvas::draw(Engine& engine, const Viewport& vp, const HouseAdLook* ads) {
    complete_ = true;
    int cw = int(std::lround(vp.canvas.x * vp.k)), ch = int(std::lround(vp.canvas.y * vp.k));
    // Gives the list each picture's size and, through sprite(), asks the page for those not yet
    // here. One still awaited clears complete_, which makes the game draw again.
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
    std::size_t from = 0;
    // Counts down to and including 0 without the unsigned index wrapping; an empty list never
    // enters the loop.
    for (std::size_t i = items.size(); i-- > 0;)
        if (coversCanvas(items[i], vp)) {
            from = i;
            break;
        }
    // A from of 0 can mean that the first item covers or that none does, so the first item is
    // tested again.
    bool covered = from > 0 || (!items.empty() && coversCanvas(items[0], vp));
    // A cover fills only the canvas, so any bars still need clearing. A canvas 640 pixels wide
    // centred in an output of 800 has an offX of 80 and is cleared even when covered.
    bool bars = int(vp.offX) > 0 || int(vp.offY) > 0 || cw < vp.outW || ch < vp.outH;
    PageDrawOp begin;
    begin.kind = PageDrawOp::Kind::Begin;
    begin.outW = vp.outW;
    begin.outH = vp.outH;
    begin.clipX = int(vp.offX);
    begin.clipY = int(vp.offY);
    begin.clipW = cw;
    begin.clipH = ch;
    begin.clear = !covered || bars;
    out_.clear();
    out_.add(begin);
    // Follows Begin, which has to be the first operation in the buffer.
    sweep();
    ++draws_;
    for (std::size_t i = from; i < items.size(); ++i) execute(items[i], vp);
    page_.draw(out_.bytes().data(), out_.bytes().size());
}

bool WebCanvas::coversCanvas(const DrawItem& it, const Viewport& vp) {
    if (it.color.a < 0.999f || it.m.b != 0 || it.m.c != 0 || it.m.a <= 0 || it.m.d <= 0) return false;
    if (it.kind == DrawItem::Kind::Picture) {
        const Sprite& s = sprite(*it.sprite);
        if (!s.opaque || s.w <= 0 || (it.aspectFitted && !s.uniform)) return false;
    } else if (it.kind != DrawItem::Kind::Fill) {
        return false;
    }
    // Two opposite corners are enough, because rotation, skew and mirroring were ruled out above.
    Vec2 lo = it.m.apply({it.box.x, it.box.y}), hi = it.m.apply({it.box.x + it.box.w, it.box.y + it.box.h});
    const float e = 0.5f / vp.k;  // half a pixel
    return lo.x <= e && lo.y <= e && hi.x >= vp.canvas.x - e && hi.y >= vp.canvas.y - e;
}

void WebCanvas::execute(const DrawItem& it, const Viewport& vp) {
    switch (it.kind) {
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

// Works in the item's local units: block pixels times u. The backing is written first so that it
// lies under the text.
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
    // The runs hold their own colours in the block, so only alpha is passed on.
    quad(-1, b->id, m, {o.x, o.y, tw, th}, {1, 1, 1, alpha}, true, b->w, b->h, vp);
}

// Writes at most one operation. A spriteId of 0 or more selects a picture, otherwise a blockId
// above 0 selects a text block, and -1 with 0 gives a plain colour.
void WebCanvas::quad(int spriteId, int blockId, const Affine& m, Box box, Color mod, bool pixelExact, int texW,
                     int texH, const Viewport& vp) {
    std::optional<PixelQuad> q = placeQuadPixels(m, box, vp);
    if (!q) return;
    float w = q->w, h = q->h;
    Vec2 c = q->center;
    if (byte(mod.a) == 0) return;
    bool axis = std::fabs(q->angle) < 0.01f && !q->flipV;
    // A block within 1.5 pixels of its own size is drawn at that size, so its text is not
    // rescaled: 100.4 for a block 101 wide becomes 101.
    bool exact = pixelExact && axis && std::fabs(w - texW) < 1.5f && std::fabs(h - texH) < 1.5f;
    PageDrawOp op;
    op.color = bytes(mod);
    if (spriteId < 0 && blockId == 0) {
        // The remainder is 0 for 0, 180 and -180 degrees, while 90 stays 90 and becomes a polygon.
        if (std::fabs(std::remainder(q->angle, 180.0f)) < 0.01f) {
            // A flipped or half-turned rectangle covers the same pixels; snapped like the desktop.
            float x0 = std::round(c.x - w / 2), x1 = std::round(c.x + w / 2);
            float y0 = std::round(c.y - h / 2), y1 = std::round(c.y + h / 2);
            op.kind = PageDrawOp::Kind::Fill;
            op.x = x0;
            op.y = y0;
            // Taken from the rounded edges, so rectangles sharing an edge meet without a gap: 10.4
            // to 20.6 becomes 10 to 21, 11 wide.
            op.w = x1 - x0;
            op.h = y1 - y0;
            out_.add(op);
            return;
        }
        // Goes round the outline in order. Sending transformed corners also keeps a skew, which a
        // size and an angle could not express.
        const Vec2 corners[4] = {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h},
                                 {box.x, box.y + box.h}};
        op.kind = PageDrawOp::Kind::Poly;
        for (int i = 0; i < 4; ++i) {
            Vec2 p = vp.toPixels(m.apply(corners[i]));
            op.corners[2 * i] = p.x;
            op.corners[2 * i + 1] = p.y;
        }
        out_.add(op);
        return;
    }
    if (spriteId < 0 && blockId <= 0) return;
    op.kind = spriteId >= 0 ? PageDrawOp::Kind::Picture : PageDrawOp::Kind::Block;
    op.id = spriteId >= 0 ? spriteId : blockId;
    op.x = c.x;
    op.y = c.y;
    op.w = exact ? float(texW) : w;
    op.h = exact ? float(texH) : h;
    op.angle = axis ? 0.0f : q->angle;
    op.flags = std::uint8_t((q->flipV ? PageDrawOp::kFlipped : 0) | (axis ? PageDrawOp::kAxis : 0));
    out_.add(op);
}

}  // namespace mz
