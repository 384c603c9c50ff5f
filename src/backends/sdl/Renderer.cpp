/*
 * Turns a scene into SDL draw calls. Each draw gathers the view tree, the ad and the notice into
 * one list, executes it in order, and then trims the caches of pictures, texts and fonts. Cached
 * entries carry the number of the draw that last used them, and the trimming spares those of the
 * current draw. Pictures and texts become textures on first use, and pictures, texts and plain
 * fills all end in one quad routine. References into the caches hold only until the trimming or
 * until the textures are dropped.
 */
#include "backends/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "backends/ads/HouseAds.h"
#include "backends/sdl/DesktopServices.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/TextBlock.h"

namespace mz {

namespace {

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Straight-alpha "over" of src onto dst (both ARGB8888), so glyph edges keep their colour
// where they land on transparent pixels.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // A glyph run that failed to render arrives as null and leaves dst untouched, so callers need
    // no check.
    if (!src) return;
    SDL_Surface* s = src;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(dst);
    SDL_LockSurface(s);
    // The loop covers only the overlap of both pictures; with x = -3 it starts at source column 3,
    // which lands on column 0 of dst.
    int x0 = std::max(0, -x), y0 = std::max(0, -y);
    int x1 = std::min(s->w, dst->w - x), y1 = std::min(s->h, dst->h - y);
    for (int j = y0; j < y1; ++j) {
        auto* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + j * s->pitch);
        auto* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (j + y) * dst->pitch) + x;
        for (int i = x0; i < x1; ++i) {
            Uint32 sv = sp[i];
            Uint32 sa = sv >> 24;
            if (sa == 0) continue;
            Uint32 dv = dp[i];
            Uint32 da = dv >> 24;
            // Besides being a shortcut, the copy keeps the source colour on empty pixels. Past
            // this test sa is at least 1, so the division by oa below cannot be by zero.
            if (sa == 255 || da == 0) {
                dp[i] = sv;
                continue;
            }
            // For sa 128 over da 255, dw is 127 and oa 255; a channel of 200 over 100 gives (200 *
            // 128 + 100 * 127) / 255 = 150.
            Uint32 dw = da * (255 - sa) / 255;  // what shows of dst, times its alpha
            Uint32 oa = sa + dw;
            auto ch = [&](int shift) {
                Uint32 sc = (sv >> shift) & 0xFF, dc = (dv >> shift) & 0xFF;
                return ((sc * sa + dc * dw) / oa) << shift;
            };
            dp[i] = (oa << 24) | ch(16) | ch(8) | ch(0);
        }
    }
    SDL_UnlockSurface(s);
    SDL_UnlockSurface(dst);
    if (s != src) SDL_FreeSurface(s);
}

// Fully transparent pixels take the colour of a visible neighbour, so that scaling a picture
// does not pull black into its anti-aliased edges.
void bleedEdges(SDL_Surface* s) {
    SDL_LockSurface(s);
    // Neighbours are read from this untouched copy. Reading the surface itself would let a colour
    // filled in a moment ago spread on along the row; this way only pixels directly beside a
    // visible one change.
    std::vector<Uint32> src(std::size_t(s->w) * s->h);
    for (int j = 0; j < s->h; ++j)
        std::copy_n(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + j * s->pitch), s->w,
                    src.begin() + std::ptrdiff_t(j) * s->w);
    for (int j = 0; j < s->h; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + j * s->pitch);
        for (int i = 0; i < s->w; ++i) {
            if ((src[std::size_t(j) * s->w + i] >> 24) != 0) continue;
            const int nx[4] = {i - 1, i + 1, i, i}, ny[4] = {j, j, j - 1, j + 1};
            for (int n = 0; n < 4; ++n) {
                if (nx[n] < 0 || ny[n] < 0 || nx[n] >= s->w || ny[n] >= s->h) continue;
                Uint32 v = src[std::size_t(ny[n]) * s->w + nx[n]];
                if ((v >> 24) != 0) {
                    // Alpha stays 0, so the picture looks the same at its own size and only
                    // filtered samples pick up the colour.
                    row[i] = v & 0x00FFFFFF;
                    break;
                }
            }
        }
    }
    SDL_UnlockSurface(s);
}

// The single colour of a picture that has only one, as in the plain dims and fills.
bool uniformColor(SDL_Surface* s, Color& out) {
    SDL_LockSurface(s);
    auto px = [s](int i, int j) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + j * s->pitch)[i];
    };
    // An empty picture counts as not uniform, and out then becomes transparent black.
    Uint32 first = s->w > 0 && s->h > 0 ? px(0, 0) : 0;
    bool same = s->w > 0 && s->h > 0;
    for (int j = 0; j < s->h && same; ++j)
        for (int i = 0; i < s->w; ++i)
            if (px(i, j) != first) {
                same = false;
                break;
            }
    SDL_UnlockSurface(s);
    out = {((first >> 16) & 0xFF) / 255.0f, ((first >> 8) & 0xFF) / 255.0f, (first & 0xFF) / 255.0f,
           (first >> 24) / 255.0f};
    return same;
}

// Expects ARGB8888, with alpha in the top byte. One pixel below 255 is enough to require blending;
// a picture without pixels counts as opaque.
bool allOpaque(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool opaque = true;
    for (int j = 0; j < s->h && opaque; ++j) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + j * s->pitch);
        for (int i = 0; i < s->w; ++i)
            if ((row[i] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// A translucent rectangle onto an opaque ARGB8888 picture, two channels per multiply.
void blendFill(SDL_Surface* s, SDL_Rect r, Uint8 R, Uint8 G, Uint8 B, Uint8 A) {
    if (r.w <= 0 || r.h <= 0) return;
    // Stretching 255 to 256 lets the division by 255 become a shift by 8, with full alpha still
    // exact. A = 128 gives a = 129 and inv = 127, so green 200 over 100 becomes (200 * 129 + 100 *
    // 127) >> 8 = 150.
    const Uint32 a = A + (A >> 7);  // 0..256
    const Uint32 inv = 256 - a;
    const Uint32 srb = ((Uint32(R) << 16) | B) * a;
    const Uint32 sg = (Uint32(G) << 8) * a;
    SDL_LockSurface(s);
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + r.x;
        for (int x = 0; x < r.w; ++x) {
            Uint32 d = p[x];
            // Red and blue share one multiply because the weights add up to 256: blue stays below
            // bit 16 and red within 32 bits. The mask drops the fraction of red that the shift
            // moves into the green byte.
            Uint32 rb = (((d & 0x00FF00FF) * inv + srb) >> 8) & 0x00FF00FF;
            Uint32 g = (((d & 0x0000FF00) * inv + sg) >> 8) & 0x0000FF00;
            p[x] = 0xFF000000 | rb | g;
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

// Both pointers are borrowed and must outlive this object. The font file is not opened here but on
// first need.
Renderer::Renderer(SDL_Renderer* target, FontFile font, SDL_Surface* pixels)
    : r_(target), pixels_(pixels), fontFile_(std::move(font)) {}

// Must run while the SDL renderer and SDL_ttf are still up, since the textures and fonts belong to
// them.
Renderer::~Renderer() {
    forgetTextures();
    for (auto& [key, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

// Opens the font through the cache at 16 pixels, so a failure is remembered there like any other.
bool Renderer::ready(std::string& error) {
    if (font(16, 0)) return true;
    error = "cannot open the font " + fontFile_.path + ": " + TTF_GetError();
    return false;
}

// Fonts, measured advances and the list of reported pictures survive, as none of them depends on
// the SDL renderer. The byte count has to return to zero together with the map.
void Renderer::forgetTextures() {
    for (auto& [name, s] : sprites_)
        if (s.tex) SDL_DestroyTexture(s.tex);
    sprites_.clear();
    spriteBytes_ = 0;
    for (auto& [key, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
}

// Textures are kept for one scene at a time: a new serial drops them all before anything of the
// new scene is loaded.
void Renderer::beginScene(std::uint64_t serial) {
    if (serial == scene_) return;
    forgetTextures();
    scene_ = serial;
}

// Returns a reference into the map, which stays valid while other pictures are added but not once
// this entry is erased. A picture that cannot be loaded is cached too, with no texture and size 0,
// so the disk is not tried again on every frame.
const Renderer::Sprite& Renderer::sprite(const AssetCatalog& assets, const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) {
        it->second.used = draws_;
        return it->second;
    }
    Sprite s;
    s.used = draws_;
    // A name with two dots in a row is never made into a path; it gets the empty entry without a
    // message.
    if (name.find("..") == std::string::npos) {
        std::string path = assets.spritePath(name);
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // The pixel helpers read 32-bit ARGB values directly, so every picture is converted
            // before they see it.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            if (argb) {
                s.opaque = allOpaque(argb);
                s.uniform = uniformColor(argb, s.color);
                if (!s.opaque) bleedEdges(argb);
                s.tex = SDL_CreateTextureFromSurface(r_, argb);
                s.w = argb->w;
                s.h = argb->h;
                SDL_FreeSurface(argb);
                if (s.tex) SDL_SetTextureScaleMode(s.tex, SDL_ScaleModeLinear);
            }
        } else if (!missingReported_[name]) {
            missingReported_[name] = true;
            std::fprintf(stderr, "mizunagi: cannot load the picture %s: %s\n", path.c_str(), IMG_GetError());
        }
    }
    // Four bytes per pixel: 1024 x 512 counts as 2 MiB. The sweep subtracts the same product, so w
    // and h must not change while the entry lives.
    spriteBytes_ += std::size_t(s.w) * std::size_t(s.h) * 4;
    return sprites_.emplace(name, s).first->second;
}

void Renderer::sweepSprites() {
    if (spriteBytes_ <= kSpriteBudget) return;
    // Names are collected first because erasing while walking the map would break the loop.
    // Pictures of the current draw are left out, so a frame that needs more than the budget by
    // itself stays over it.
    std::vector<std::pair<std::uint64_t, std::string>> old;
    for (auto& [name, s] : sprites_)
        if (s.used < draws_) old.emplace_back(s.used, name);
    // Sorts by last use, with equal ages in order of name.
    std::sort(old.begin(), old.end());
    for (auto& [used, name] : old) {
        if (spriteBytes_ <= kSpriteBudget) break;
        auto it = sprites_.find(name);
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        spriteBytes_ -= std::size_t(it->second.w) * std::size_t(it->second.h) * 4;
        sprites_.erase(it);
    }
}

// The returned font belongs to the cache and may be closed by the text sweep, so it must not be
// kept across draws. A failed open is stored as null and is not retried while the entry stays.
TTF_Font* Renderer::font(int px, int outline) {
    auto key = std::make_pair(px, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.used = draws_;
        return it->second.font;
    }
    TTF_Font* f = TTF_OpenFontIndex(fontFile_.path.c_str(), px, fontFile_.index);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // The outline is a setting of the opened font, not of a single rendering, so each outline
        // width needs a font of its own and is part of the key.
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts_[key] = {f, draws_};
    return f;
}

// The cache key has only size and character, so f must be the font without outline for that px. A
// glyph that cannot be measured counts as 0 wide.
int Renderer::advance(TTF_Font* f, int px, char32_t cp) {
    return advances_.get(px, cp, [&] {
        int minx, maxx, miny, maxy, adv = 0;
        if (TTF_GlyphMetrics32(f, Uint32(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
        return adv;
    });
}

// Lays out and paints a whole text block once per key. Null means there is nothing to draw; that
// result is cached too, so a blank or failed text is not laid out again on every frame.
const Renderer::TextTex* Renderer::textTexture(const TextComp& t, int px, int wrapPx) {
    std::string key = textBlockKey(t, px, wrapPx);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = draws_;
        return it->second.tex ? &it->second : nullptr;
    }
    TextTex out;
    out.used = draws_;
    TTF_Font* f = font(px, 0);
    int outlinePx = textOutlinePx(t, px);
    TTF_Font* fo = outlinePx ? font(px, outlinePx) : nullptr;
    if (f) {
        // The layout code knows nothing of SDL; it measures through these callbacks, which are
        // valid only during this call because they capture locals.
        TextMeasure measure;
        measure.advance = [&](char32_t cp) { return advance(f, px, cp); };
        measure.runWidth = [&](const std::string& run) {
            int w = 0, h = 0;
            return TTF_SizeUTF8(f, run.c_str(), &w, &h) == 0 ? w : 0;
        };
        measure.lineSkip = TTF_FontLineSkip(f);
        measure.fontHeight = TTF_FontHeight(f);
        TextBlockLayout block = layoutTextBlock(t, wrapPx, outlinePx, measure);
        out.pad = block.pad;
        out.w = block.w;
        out.h = block.h;
        out.inkX = block.inkX;
        out.inkW = block.inkW;
        SDL_Surface* surf =
            block.anyInk ? SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (surf) {
            SDL_FillRect(surf, nullptr, 0);
            const SDL_Color rim{30, 20, 12, 235};
            for (const TextBlockLine& line : block.lines) {
                if (line.runs.empty()) continue;
                // The rim of the whole line goes down before any run. Drawn run by run, the rim of
                // one run would cover the edge of the run before it.
                if (fo) {
                    SDL_Surface* s = TTF_RenderUTF8_Blended(fo, line.whole.c_str(), rim);
                    // A font with an outline renders its glyphs larger by the outline on every
                    // side, so the rim starts that much further left and up: with outline 2 and
                    // line.x 10 it begins at 8 and the letters at 10.
                    blendOver(surf, s, line.x - outlinePx, line.y - outlinePx);
                    SDL_FreeSurface(s);
                }
                for (const TextBlockRun& run : line.runs) {
                    SDL_Color c{byte(run.color.r), byte(run.color.g), byte(run.color.b), byte(run.color.a)};
                    SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), c);
                    blendOver(surf, s, line.x + run.x, line.y);
                    SDL_FreeSurface(s);
                }
            }
            out.tex = SDL_CreateTextureFromSurface(r_, surf);
            SDL_FreeSurface(surf);
            if (out.tex) {
                SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(out.tex, SDL_ScaleModeLinear);
            }
        }
    }
    // Map entries do not move when others are added, so the pointer returned holds until this text
    // is swept or dropped.
    auto& slot = texts_[key];
    slot = out;
    return slot.tex ? &slot : nullptr;
}

void Renderer::sweepTexts() {
    // Texts that change every second (a clock) must not pile up.
    if (texts_.size() > 160) {
        // Everything not used in this draw goes at once, whatever its age. Texts on screen stay,
        // even if they alone exceed the limit.
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (it->second.used < draws_) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // A font counts as used only when a text is rendered with it, not when a cached texture is
    // drawn. Closing it does not harm those textures; a later new text opens it again.
    if (fonts_.size() > 24) {
        for (auto it = fonts_.begin(); it != fonts_.end();) {
            if (it->second.used < draws_) {
                if (it->second.font) TTF_CloseFont(it->second.font);
                it = fonts_.erase(it);
            } else {
                ++it;
            }
        }
        advances_.clear();
    }
}

// The counter goes up first, so everything touched from here on is marked as belonging to this
// frame.
void Renderer::draw(Engine& engine, const Viewport& vp) {
    ++draws_;
    beginScene(engine.sceneSerial());
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // Confines drawing to the canvas, so the strips around it stay black. With a canvas 1000 wide
    // and k = 0.5 the clip is 500 pixels wide.
    SDL_Rect clip{int(vp.offX), int(vp.offY), int(std::lround(vp.canvas.x * vp.k)),
                  int(std::lround(vp.canvas.y * vp.k))};
    SDL_RenderSetClipRect(r_, &clip);
    // Kept because fills written straight into the picture bypass SDL's clip.
    clip_ = clip;
    const AssetCatalog& assets = engine.assets();
    // Asking for a size loads the picture and marks it as used; false tells the list that there is
    // no texture for it.
    SpriteSizeFn size = [&](const std::string& name, int& w, int& h) {
        const Sprite& sp = sprite(assets, name);
        w = sp.w;
        h = sp.h;
        return sp.tex != nullptr;
    };
    list_.clear();
    if (const Scene* sc = engine.scene()) list_.addTree(sc->root(), size);
    // Ads and notices are drawn only if the platform runs these very classes; a null service or
    // another kind fails the cast and adds nothing.
    if (auto* ads = dynamic_cast<HouseAds*>(engine.platform().ads)) list_.addHouseAd(ads->look(), vp.canvas, assets, size);
    if (auto* url = dynamic_cast<DesktopUrlOpener*>(engine.platform().url)) list_.addNotice(url->notice(), vp.canvas);
    for (const DrawItem& it : list_.items()) execute(it, assets, vp);
    SDL_RenderSetClipRect(r_, nullptr);
    // The sweeps come last, because executing the list uses references into both caches.
    sweepTexts();
    sweepSprites();
}

void Renderer::execute(const DrawItem& it, const AssetCatalog& assets, const Viewport& vp) {
    switch (it.kind) {
        case DrawItem::Kind::Fill:
            drawQuad(nullptr, 0, 0, it.m, it.box, it.color, false, false, vp);
            break;
        case DrawItem::Kind::Picture: {
            const Sprite& s = sprite(assets, *it.sprite);
            if (!s.tex) break;
            // Multiplying the two colours gives the tint and alpha that the texture modulation
            // would have given.
            if (s.uniform && !it.aspectFitted)  // same pixels, a fraction of the work for the software renderer
                drawQuad(nullptr, 0, 0, it.m, it.box, s.color * it.color, false, false, vp);
            else
                drawQuad(s.tex, s.w, s.h, it.m, it.box, it.color, s.opaque, false, vp);
            break;
        }
        case DrawItem::Kind::Text: drawText(*it.text, it.m, it.box, it.color.a, vp); break;
    }
}

// Finds the texture of a text and where it lands in the element's own units. Below 2 pixels
// nothing is drawn. A texture 200 pixels wide at u = 0.5 covers 100 units, and with inkX = 20 its
// lines start 10 units in.
std::optional<Renderer::PlacedText> Renderer::placeText(const TextComp& t, const Affine& m, Box box,
                                                       const Viewport& vp) {
    if (t.text.empty() || t.size <= 0) return std::nullopt;
    TextPixels tp = textPixels(t, m, box, vp.k);
    if (tp.px < 2) return std::nullopt;
    float u = tp.unit;  // local units per texture pixel
    const TextTex* tt = textTexture(t, tp.px, tp.wrapPx);
    if (!tt) return std::nullopt;
    float tw = tt->w * u, th = tt->h * u, pad = tt->pad * u;
    Vec2 o = textBlockOrigin(t, box, tw, th, pad);
    return PlacedText{tt, {o.x, o.y, tw, th}, {o.x + tt->inkX * u, o.y, tt->inkW * u, th}};
}

std::optional<Box> Renderer::textBounds(const View& v, const Viewport& vp) {
    if (!v.text()) return std::nullopt;
    Affine m = v.localToWorld();
    auto placed = placeText(*v.text(), m, v.localBox(), vp);
    if (!placed) return std::nullopt;
    Box b = placed->lines;
    // Two opposite corners are mapped, and a mirrored view may swap them: with x 300 and 100 the
    // box starts at 100 and is 200 wide.
    Vec2 p0 = m.apply({b.x, b.y}), p1 = m.apply({b.x + b.w, b.y + b.h});
    return Box{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
}

void Renderer::drawText(const TextComp& t, const Affine& m, Box box, float alpha, const Viewport& vp) {
    if (alpha <= 0.0f) return;
    auto placed = placeText(t, m, box, vp);
    if (!placed) return;
    // The backing goes beneath the letters, is sized from the lines rather than the texture, and
    // fades with the text: 0.5 at alpha 0.5 gives 0.25.
    if (t.backing.a > 0)
        drawQuad(nullptr, 0, 0, m, textBackingBox(t, placed->lines),
                 {t.backing.r, t.backing.g, t.backing.b, t.backing.a * alpha}, false, false, vp);
    // The colours are already in the texture, so the tint is white and only alpha varies.
    drawQuad(placed->tex->tex, placed->tex->w, placed->tex->h, m, placed->quad, {1, 1, 1, alpha}, false, true, vp);
}

void Renderer::drawQuad(SDL_Texture* tex, int texW, int texH, const Affine& m, Box box, Color mod, bool opaque,
                        bool pixelExact, const Viewport& vp) {
    std::optional<PixelQuad> q = placeQuadPixels(m, box, vp);
    if (!q) return;
    float w = q->w, h = q->h;
    Vec2 c = q->center;
    float angle = q->angle;
    bool flipV = q->flipV;
    bool axis = std::fabs(angle) < 0.01f && !flipV;
    Uint8 R = byte(mod.r), G = byte(mod.g), B = byte(mod.b), A = byte(mod.a);
    if (A == 0) return;
    // Rounds the edges, not the size, so that neighbours meet without a gap or overlap: 10.4 to
    // 20.6 covers 10 to 21, and a quad starting at 20.6 starts at 21 as well.
    auto snapped = [&] {
        int x0 = int(std::lround(c.x - w / 2)), x1 = int(std::lround(c.x + w / 2));
        int y0 = int(std::lround(c.y - h / 2)), y1 = int(std::lround(c.y + h / 2));
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    };
    if (tex) {
        // Textures are shared between items and keep their last settings, so all three are set on
        // every draw.
        SDL_SetTextureColorMod(tex, R, G, B);
        SDL_SetTextureAlphaMod(tex, A);
        SDL_SetTextureBlendMode(tex, opaque && A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (axis) {
            SDL_Rect d;
            // Text within 1.5 pixels of its texture's size is copied one to one, because scaling
            // by a fraction of a pixel would blur it. A 101 pixel texture centred at 200.2 starts
            // at 150.
            if (pixelExact && std::fabs(w - texW) < 1.5f && std::fabs(h - texH) < 1.5f)
                d = {int(std::lround(c.x - texW / 2.0f)), int(std::lround(c.y - texH / 2.0f)), texW, texH};
            else
                d = snapped();
            if (d.w > 0 && d.h > 0) SDL_RenderCopy(r_, tex, nullptr, &d);
        } else {
            SDL_FRect d{c.x - w / 2, c.y - h / 2, w, h};
            // SDL turns clockwise for positive degrees, hence the minus; the null centre means
            // turning about the middle of the rectangle.
            SDL_RenderCopyExF(r_, tex, nullptr, &d, -angle, nullptr, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(r_, A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, R, G, B, A);
    // The remainder is near 0 for 0, 180 and 360 degrees alike, so each of these takes the
    // unrotated path.
    if (std::fabs(std::remainder(angle, 180.0f)) < 0.01f) {
        SDL_Rect d = snapped();  // a flipped or half-turned rectangle covers the same pixels
        if (d.w <= 0 || d.h <= 0) return;
        if (pixels_ && A < 255 && pixels_->format->format == SDL_PIXELFORMAT_ARGB8888) {
            SDL_Rect bounds{0, 0, pixels_->w, pixels_->h}, in, out;
            // The fill checks no bounds itself, so the rectangle is cut to the canvas clip and
            // then to the picture. If nothing is left, nothing is drawn.
            if (SDL_IntersectRect(&d, &clip_, &in) && SDL_IntersectRect(&in, &bounds, &out)) {
                SDL_RenderFlush(r_);  // what was queued lies beneath
                blendFill(pixels_, out, R, G, B, A);
            }
            return;
        }
        SDL_RenderFillRect(r_, &d);
        return;
    }
    // SDL's plain fill cannot rotate, so the four corners are transformed one by one and drawn as
    // two triangles that share the diagonal from corner 0 to corner 2.
    SDL_Vertex v[4];
    const Vec2 corners[4] = {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h},
                             {box.x, box.y + box.h}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = vp.toPixels(m.apply(corners[i]));
        v[i].position = {p.x, p.y};
        v[i].color = {R, G, B, A};
        v[i].tex_coord = {0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

}  // namespace mz
