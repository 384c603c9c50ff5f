#pragma once
// The frame as the page draws it: one packed buffer per frame, read front to back by
// web/mizunagi.js (drawFrame). Little-endian; i32/f32 4 bytes, u16 2, u8 1; a colour is 4
// bytes R G B A; a text is a u32 byte count and its UTF-8 bytes. Each operation is a u8 kind
// and its fields:
//   1 Begin        i32 outW outH, i32 clipX clipY clipW clipH, u8 clear      (always first)
//   2 Fill         f32 x y w h, colour                                       (page pixels)
//   3 Poly         f32 x0 y0 x1 y1 x2 y2 x3 y3, colour
//   4 Picture      i32 picture, f32 cx cy w h angle, u8 flags, colour (the tint)
//   5 Block        i32 block, f32 cx cy w h angle, u8 flags, colour (alpha only)
//   6 DefineBlock  i32 block, u16 w h px outline, f32 ascent, u16 lines, per line:
//                  f32 x y, text whole (outlined when outline > 0), u16 runs, per run: f32 x, colour, text
//   7 FreeBlock    i32 block
// flags: 1 flipped vertically, 2 axis-aligned (snapped to whole pixels, angle 0).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mz {

struct PageRgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const PageRgba&) const = default;
};

struct PageTextRun {
    float x = 0;
    PageRgba color;
    std::string text;
    bool operator==(const PageTextRun&) const = default;
};

struct PageTextLine {
    float x = 0, y = 0;
    std::string whole;
    std::vector<PageTextRun> runs;
    bool operator==(const PageTextLine&) const = default;
};

struct PageDrawOp {
    enum class Kind : std::uint8_t { Begin = 1, Fill, Poly, Picture, Block, DefineBlock, FreeBlock };
    static constexpr std::uint8_t kFlipped = 1, kAxis = 2;

    Kind kind = Kind::Fill;
    int id = 0;  // Picture, Block, DefineBlock, FreeBlock
    // Begin
    int outW = 0, outH = 0, clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    bool clear = false;
    // Fill: the rectangle; Picture, Block: the centre, size and angle (degrees); DefineBlock: w h
    float x = 0, y = 0, w = 0, h = 0, angle = 0;
    std::uint8_t flags = 0;
    float corners[8] = {};  // Poly
    PageRgba color;
    // DefineBlock
    int px = 0, outline = 0;
    float ascent = 0;
    std::vector<PageTextLine> lines;

    bool operator==(const PageDrawOp&) const = default;
};

class PageDrawWriter {
public:
    void clear() { bytes_.clear(); }
    void add(const PageDrawOp& op);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(int v);
    void i32(std::int32_t v);
    void f32(float v);
    void rgba(PageRgba c);
    void text(const std::string& s);

    std::vector<std::uint8_t> bytes_;
};

// The operations of a packed frame; false (with `out` holding those read) when it is cut
// short or holds an unknown kind.
bool readPageDraw(const std::uint8_t* bytes, std::size_t size, std::vector<PageDrawOp>& out);

}  // namespace mz
