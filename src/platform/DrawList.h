#pragma once
// What a frame shows, worked out once for every backend: the view tree walked into plain
// rectangles, pictures and text blocks in canvas units (y up), in drawing order, with the
// house ads on top. A backend only executes the list, so the window, the screenshots and
// the browser cannot drift apart.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/View.h"

namespace mz {

class AssetCatalog;
class Engine;

// Where the canvas lies in the output, in output pixels (origin upper left, y down).
struct Viewport {
    float k = 1;               // output pixels per canvas unit
    float offX = 0, offY = 0;  // the canvas's upper-left corner
    Vec2 canvas{640, 1136};    // canvas size in units
    int outW = 640, outH = 1136;

    Vec2 toPixels(Vec2 c) const { return {offX + c.x * k, offY + (canvas.y - c.y) * k}; }
    Vec2 toCanvas(Vec2 px) const { return {(px.x - offX) / k, canvas.y - (px.y - offY) / k}; }
    bool insideCanvas(Vec2 px) const {
        return px.x >= offX && px.y >= offY && px.x <= offX + canvas.x * k && px.y <= offY + canvas.y * k;
    }
};

// The engine's canvas (laid out for engine.screen()) fitted into an output of outW x outH
// pixels with one uniform scale, centred, bars where the shapes differ.
Viewport fitViewport(const Engine& engine, int outW, int outH);

// What the house ads put over the scene.
struct HouseAdLook {
    bool panel = false;
    std::string title;   // 「動画広告」
    std::string big;     // the countdown digit, or ""
    std::string footer;  // 「あと N 秒」 / 「タップで閉じる」
    bool banner = false;
    std::string bannerSprite;
};

struct DrawItem {
    enum class Kind { Fill, Picture, Text };
    Kind kind = Kind::Fill;
    Affine m;     // local units to canvas units
    Box box;      // the rectangle in local units
    Color color;  // fill colour, picture tint, or (text) the alpha in `a`
    const std::string* sprite = nullptr;  // Picture
    const TextComp* text = nullptr;       // Text
    bool aspectFitted = false;            // Picture: the box already has the picture's shape
};

// A picture's size in pixels; false when there is no picture to draw.
using SpriteSizeFn = std::function<bool(const std::string& sprite, int& w, int& h)>;

class DrawList {
public:
    // The shown part of the tree: parent first, siblings in order.
    void addTree(const View& root, const SpriteSizeFn& spriteSize);
    // The banner strip and the ad panel, over a canvas of `canvas` units.
    void addHouseAd(const HouseAdLook& look, Vec2 canvas, const AssetCatalog& assets, const SpriteSizeFn& spriteSize);
    // A short line from the platform over everything (a page that could not be opened).
    void addNotice(const std::string& text, Vec2 canvas);
    void clear();

    const std::vector<DrawItem>& items() const { return items_; }

private:
    void addView(const View& v, const SpriteSizeFn& spriteSize);
    void addImage(const ImageComp& img, const Affine& m, Box box, const SpriteSizeFn& spriteSize);
    void addText(const TextComp& t, const Affine& m, Box box, float alpha);
    void addFill(const Affine& m, Box box, Color c);
    std::vector<DrawItem> items_;
    std::deque<TextComp> ownTexts_;     // the overlay's texts
    std::deque<std::string> ownNames_;  // the overlay's sprite names
    std::deque<ImageComp> ownImages_;
};

// A quad the way a backend places it: centre, size along its own axes, rotation and a
// vertical flip (a skew is dropped). `ok` is false for a transform that squashes it flat.
struct QuadPlacement {
    bool ok = false;
    Vec2 center;         // canvas units
    float w = 0, h = 0;  // canvas units
    float angle = 0;     // degrees, counter-clockwise
    bool flipV = false;
};
QuadPlacement placeQuad(const Affine& m, Box box);

// The same in output pixels; nothing for a quad that is flat, under a hundredth of a pixel
// across or wholly off the output.
struct PixelQuad {
    Vec2 center;
    float w = 0, h = 0;
    float angle = 0;  // degrees, counter-clockwise
    bool flipV = false;
};
std::optional<PixelQuad> placeQuadPixels(const Affine& m, Box box, const Viewport& vp);

// Pixels of font size for a text drawn through `m` at `unitsToPixels`.
float textPixelScale(const Affine& m, float unitsToPixels);

// The font size (at most 400) and wrap width a text is laid out at when drawn through `m`,
// with `unit` local units per laid-out pixel. `px` under 2 is too small to draw.
struct TextPixels {
    int px = 0;
    int wrapPx = 0;
    float unit = 0;
};
TextPixels textPixels(const TextComp& t, const Affine& m, Box box, float unitsToPixels);

// Where a laid-out text block of blockW x blockH local units (with `pad` units of outline
// around the glyphs) sits inside its box, as the text's alignment says: the lower-left corner.
Vec2 textBlockOrigin(const TextComp& t, Box box, float blockW, float blockH, float pad);

// The band drawn behind a text's lines (`lines`: where the ink runs, local units).
Box textBackingBox(const TextComp& t, Box lines);

}  // namespace mz
