/*
 * Turns the view tree and the overlays into a flat list of fills, pictures and texts, and supplies
 * the geometry for drawing them. Items are appended back to front, so the order of calls decides
 * what covers what. Picture and text items point at names and text components instead of copying
 * them: those from the tree belong to the views, which must stay unchanged while the list is in
 * use, and overlay ones live in the own... containers. The free functions then map an item's
 * matrix and box to pixels.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Assets.h"
#include "platform/Engine.h"

namespace mz {

namespace {

constexpr Affine kIdentity{};
constexpr float kBannerWidth = 640;  // the reference width of the canvas

TextComp overlayText(const std::string& s, float size, Color c) {
    TextComp t;
    t.text = s;
    t.size = size;
    t.color = c;
    t.wrap = true;
    return t;
}

}  // namespace

Viewport fitViewport(const Engine& engine, int outW, int outH) {
    Viewport vp;
    vp.outW = std::max(1, outW);
    vp.outH = std::max(1, outH);
    vp.canvas = engine.canvasSize();
    float k0 = engine.unitScale();
    if (vp.canvas.x <= 0 || vp.canvas.y <= 0 || k0 <= 0) return vp;
    // Picks the tighter axis so the whole canvas fits, and the offsets centre the rest. A 640 by
    // 960 canvas in a 1280 by 1440 output with k0 = 1 gives k = 1.5 and offX = 160.
    float s = std::min(vp.outW / (vp.canvas.x * k0), vp.outH / (vp.canvas.y * k0));
    vp.k = k0 * s;
    vp.offX = std::round((vp.outW - vp.canvas.x * vp.k) / 2);
    vp.offY = std::round((vp.outH - vp.canvas.y * vp.k) / 2);
    return vp;
}

// Items and the storage they point into must be emptied together. That storage also has to keep
// its elements in place as it grows, since earlier items hold their addresses.
void DrawList::clear() {
    items_.clear();
    ownTexts_.clear();
    ownNames_.clear();
    ownImages_.clear();
}

void DrawList::addTree(const View& root, const SpriteSizeFn& spriteSize) { addView(root, spriteSize); }

void DrawList::addView(const View& v, const SpriteSizeFn& spriteSize) {
    // A view that is not shown takes its whole subtree with it. Otherwise its picture comes first,
    // then its text, then its children on top.
    if (!v.shown()) return;
    if (v.image() || v.text()) {
        Affine m = v.localToWorld();
        Box b = v.localBox();
        if (const auto& img = v.image()) addImage(*img, m, b, spriteSize);
        if (const auto& txt = v.text()) addText(*txt, m, b, txt->color.a);
    }
    for (const auto& c : v.children()) addView(*c, spriteSize);
}

void DrawList::addFill(const Affine& m, Box box, Color c) {
    DrawItem it;
    it.kind = DrawItem::Kind::Fill;
    it.m = m;
    it.box = box;
    it.color = c;
    items_.push_back(it);
}

void DrawList::addImage(const ImageComp& img, const Affine& m, Box box, const SpriteSizeFn& spriteSize) {
    if (img.color.a <= 0.0f) return;
    if (img.sprite.empty()) {
        addFill(m, box, img.color);
        return;
    }
    int w = 0, h = 0;
    if (!spriteSize(img.sprite, w, h) || w <= 0 || h <= 0) return;
    // Shrinks the box to the sprite's proportions and centres it. A square sprite in a 200 by 100
    // box becomes 100 by 100, moved right by 50.
    if (img.preserveAspect && box.w > 0 && box.h > 0) {
        float ta = float(w) / float(h);
        if (box.w / box.h > ta) {
            float fw = box.h * ta;
            box = {box.x + (box.w - fw) / 2, box.y, fw, box.h};
        } else {
            float fh = box.w / ta;
            box = {box.x, box.y + (box.h - fh) / 2, box.w, fh};
        }
    }
    DrawItem it;
    it.kind = DrawItem::Kind::Picture;
    it.m = m;
    it.box = box;
    it.color = img.color;
    it.sprite = &img.sprite;
    it.aspectFitted = img.preserveAspect;
    items_.push_back(it);
}

void DrawList::addText(const TextComp& t, const Affine& m, Box box, float alpha) {
    if (t.text.empty() || alpha <= 0.0f || t.size <= 0) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.m = m;
    it.box = box;
    // The item's colour carries just the alpha; the text's own colour stays reachable through the
    // component.
    it.color = {1, 1, 1, alpha};
    it.text = &t;
    items_.push_back(it);
}

void DrawList::addHouseAd(const HouseAdLook& look, Vec2 cv, const AssetCatalog& assets,
                          const SpriteSizeFn& spriteSize) {
    if (look.banner && !look.bannerSprite.empty()) {
        // The item keeps a pointer to the name, so it is copied into the list's own storage
        // instead of pointing into look.
        const std::string& name = ownNames_.emplace_back(look.bannerSprite);
        int w = 0, h = 0;
        if (spriteSize(name, w, h) && w > 0 && h > 0) {
            DrawItem it;
            it.kind = DrawItem::Kind::Picture;
            // A banner has a phone's width: on a wide screen it sits in the middle.
            float bw = std::min(cv.x, kBannerWidth);
            // Height follows the sprite's proportions. On a canvas 1000 wide, a 320 by 50 sprite
            // is drawn 640 by 100 at x = 180, along the bottom edge.
            it.box = {(cv.x - bw) / 2, 0, bw, bw * float(h) / float(w)};
            it.sprite = &name;
            it.aspectFitted = true;
            items_.push_back(it);
        }
    }
    if (!look.panel) return;
    const Color ink{0x3B / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};
    const Color paper{0xF4 / 255.0f, 0xEF / 255.0f, 0xE1 / 255.0f, 1};
    const Color red{0xB8 / 255.0f, 0x35 / 255.0f, 0x2E / 255.0f, 1};
    addFill(kIdentity, {0, 0, cv.x, cv.y}, {0.04f, 0.03f, 0.02f, 0.86f});
    // On a 640 by 960 canvas the panel is 520 wide with px = 60, py = 180 and top = 780. Going
    // down, the title then spans y 670 to 750, the red rule starts at 656, the logo spans 460 to
    // 640, the big text 280 to 440 and the footer 204 to 274, so moving one can make it overlap
    // its neighbour.
    const float pw = std::min(520.0f, cv.x - 40), ph = 600;
    const float px = (cv.x - pw) / 2, py = (cv.y - ph) / 2;  // lower-left corner
    // The larger ink rectangle goes first, so the paper drawn over it leaves a border 4 units
    // wide.
    addFill(kIdentity, {px - 4, py - 4, pw + 8, ph + 8}, ink);
    addFill(kIdentity, {px, py, pw, ph}, paper);
    const float top = py + ph;
    addText(ownTexts_.emplace_back(overlayText(look.title, 44, ink)), kIdentity, {px, top - 110, pw, 80}, 1);
    addFill(kIdentity, {px + 40, top - 124, pw - 80, 3}, red);
    if (assets.spriteExists("title/logo")) {
        ImageComp& logo = ownImages_.emplace_back();
        logo.sprite = "title/logo";
        logo.preserveAspect = true;
        addImage(logo, kIdentity, {px + 40, top - 320, pw - 80, 180}, spriteSize);
    }
    if (!look.big.empty())
        addText(ownTexts_.emplace_back(overlayText(look.big, 120, red)), kIdentity, {px, py + 100, pw, 160}, 1);
    if (!look.footer.empty())
        addText(ownTexts_.emplace_back(overlayText(look.footer, 32, ink)), kIdentity, {px, py + 24, pw, 70}, 1);
}

void DrawList::addNotice(const std::string& text, Vec2 cv) {
    if (text.empty()) return;
    // A dark band across the lower part of the screen, clear of the title's banner strip.
    const float w = std::min(520.0f, cv.x - 40), h = 76;
    const Box band{(cv.x - w) / 2, std::min(220.0f, cv.y / 4), w, h};
    addFill(kIdentity, band, {0.08f, 0.06f, 0.04f, 0.88f});
    addText(ownTexts_.emplace_back(overlayText(text, 30, {1, 1, 1, 1})), kIdentity, band, 1);
}

// Splits the matrix into size, rotation and an optional vertical flip. The angle comes from the
// transformed x axis, and the determinant divided by that axis's length gives the signed height
// scale. For a = 0, b = 2, c = -3, d = 0 the scales are 2 and 3 at 90 degrees. A horizontal mirror
// comes out as a 180 degree turn plus flipV. With a collapsed x axis, ok is not set.
QuadPlacement placeQuad(const Affine& m, Box box) {
    QuadPlacement q;
    float sx = std::hypot(m.a, m.b);
    if (sx < 1e-6f) return q;
    float sy = (m.a * m.d - m.b * m.c) / sx;
    q.ok = true;
    q.w = box.w * sx;
    q.h = box.h * std::fabs(sy);
    q.center = m.apply({box.x + box.w / 2, box.y + box.h / 2});
    q.angle = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    q.flipV = sy < 0;
    return q;
}

std::optional<PixelQuad> placeQuadPixels(const Affine& m, Box box, const Viewport& vp) {
    QuadPlacement q = placeQuad(m, box);
    if (!q.ok) return std::nullopt;
    float w = q.w * vp.k, h = q.h * vp.k;
    if (w < 0.01f || h < 0.01f) return std::nullopt;
    Vec2 c = vp.toPixels(q.center);
    // Half the diagonal encloses the quad at any angle. A 30 by 40 quad has radius 25, so one
    // centred at x = -20 is kept and one at x = -30 is dropped.
    float rad = 0.5f * std::hypot(w, h);
    if (c.x + rad < 0 || c.y + rad < 0 || c.x - rad > vp.outW || c.y - rad > vp.outH) return std::nullopt;
    return PixelQuad{c, w, h, q.angle, q.flipV};
}

// The root of the area scale gives one size for uneven scaling: stretching by 4 in one direction
// and 1 in the other counts as 2.
float textPixelScale(const Affine& m, float unitsToPixels) {
    float det = std::fabs(m.a * m.d - m.b * m.c);
    return unitsToPixels * std::sqrt(det);
}

TextPixels textPixels(const TextComp& t, const Affine& m, Box box, float unitsToPixels) {
    TextPixels out;
    // Capped at 400 pixels. Larger text keeps its layout size because unit is derived from the
    // capped value. Below 2 pixels the function returns early, without computing unit or wrapPx.
    out.px = std::min(int(std::lround(t.size * textPixelScale(m, unitsToPixels))), 400);
    if (out.px < 2) return out;
    out.unit = t.size / float(out.px);
    // Size 30 at 1.5 pixels per unit gives px = 45, so a box 300 wide wraps at 450 pixels. Zero
    // stands for no wrapping, hence the minimum of 1.
    out.wrapPx = t.wrap ? std::max(1, int(std::floor(box.w / out.unit + 0.5f))) : 0;
    return out;
}

// Returns the lower-left corner of a block whose tw and th include a margin of pad on each side.
// The margin is pushed outside the box so the text itself meets the edge. For a box at x = 10, 100
// wide, with tw = 60 and pad = 2, left gives 8, centre 30 and right 52.
Vec2 textBlockOrigin(const TextComp& t, Box box, float tw, float th, float pad) {
    float x = t.halign == HAlign::Left ? box.x - pad
            : t.halign == HAlign::Center ? box.x + (box.w - tw) / 2
            : box.x + box.w - tw + pad;
    float y = t.valign == VAlign::Top ? box.y + box.h + pad - th
            : t.valign == VAlign::Middle ? box.y + (box.h - th) / 2
            : box.y - pad;
    return {x, y};
}

// Padding grows with the text size: at size 40, lines of 100 by 40 get a backing of 140 by 49.6.
Box textBackingBox(const TextComp& t, Box lines) {
    float padX = t.size * 0.5f, padY = t.size * 0.12f;
    return {lines.x - padX, lines.y - padY, lines.w + 2 * padX, lines.h + 2 * padY};
}

}  // namespace mz
