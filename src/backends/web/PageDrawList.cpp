/*
 * Packs draw operations into a flat byte buffer and unpacks such a buffer into operations again.
 * The writer picks the fields to append by the operation's kind; the reader walks the bytes with a
 * cursor and a failure flag that stays set. The two switches mirror each other, so a field added,
 * moved or resized in one has to change in the other and in the page script that reads the same
 * bytes. No operation carries its length, so one misread field shifts all that follows.
 */
#include "backends/web/PageDrawList.h"

#include <algorithm>
#include <cstring>

namespace mz {

void PageDrawWriter::u16(int v) {
    // Out-of-range values are clamped, not wrapped: 70000 is stored as 65535 and -5 as 0.
    auto n = std::uint16_t(std::clamp(v, 0, 0xFFFF));
    u8(std::uint8_t(n & 0xFF));
    u8(std::uint8_t(n >> 8));
}

void PageDrawWriter::i32(std::int32_t v) {
    auto n = std::uint32_t(v);
    // Shifting makes the order independent of the host: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) u8(std::uint8_t((n >> (8 * i)) & 0xFF));
}

void PageDrawWriter::f32(float v) {
    std::uint32_t n;
    // Copies the bit pattern, where a cast would convert the value: 1.0f travels as 0x3F800000.
    std::memcpy(&n, &v, 4);
    i32(std::int32_t(n));
}

void PageDrawWriter::rgba(PageRgba c) {
    u8(c.r);
    u8(c.g);
    u8(c.b);
    u8(c.a);
}

void PageDrawWriter::text(const std::string& s) {
    // The count is in bytes, not characters, and no terminator follows.
    i32(std::int32_t(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void PageDrawWriter::add(const PageDrawOp& op) {
    using K = PageDrawOp::Kind;
    u8(std::uint8_t(op.kind));
    switch (op.kind) {
        case K::Begin:
            // The order in the braces is the order in the buffer. A Begin takes 1 + 6 * 4 + 1 = 26
            // bytes.
            for (int v : {op.outW, op.outH, op.clipX, op.clipY, op.clipW, op.clipH}) i32(v);
            u8(op.clear ? 1 : 0);
            break;
        case K::Fill:
            for (float v : {op.x, op.y, op.w, op.h}) f32(v);
            rgba(op.color);
            break;
        case K::Poly:
            for (float v : op.corners) f32(v);
            rgba(op.color);
            break;
        case K::Picture:
        case K::Block:
            i32(op.id);
            for (float v : {op.x, op.y, op.w, op.h, op.angle}) f32(v);
            u8(op.flags);
            rgba(op.color);
            break;
        case K::DefineBlock:
            i32(op.id);
            // The float sizes lose their fraction here, 12.7 becoming 12, so only whole sizes from
            // 0 to 65535 come back equal.
            for (int v : {int(op.w), int(op.h), op.px, op.outline}) u16(v);
            f32(op.ascent);
            u16(int(op.lines.size()));
            for (const PageTextLine& line : op.lines) {
                f32(line.x);
                f32(line.y);
                text(line.whole);
                u16(int(line.runs.size()));
                for (const PageTextRun& run : line.runs) {
                    f32(run.x);
                    rgba(run.color);
                    text(run.text);
                }
            }
            break;
        case K::FreeBlock: i32(op.id); break;
    }
}

namespace {

// A cursor over bytes it does not own, which must outlive it. at_ never passes n_, so n_ - at_
// cannot wrap. After the first failed read the cursor stays put and later reads give zero or empty
// text, so a caller can read a group of fields and test ok() once.
class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
    bool ok() const { return ok_; }
    bool done() const { return at_ >= n_; }

    // take() has already moved the cursor, so the byte lies just behind it.
    std::uint8_t u8() { return take(1) ? p_[at_ - 1] : 0; }
    int u16() {
        if (!take(2)) return 0;
        return p_[at_ - 2] | (p_[at_ - 1] << 8);
    }
    std::int32_t i32() {
        if (!take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(p_[at_ - 4 + i]) << (8 * i);
        return std::int32_t(v);
    }
    float f32() {
        auto n = std::uint32_t(i32());
        float v;
        std::memcpy(&v, &n, 4);
        return v;
    }
    PageRgba rgba() {
        PageRgba c;
        c.r = u8();
        c.g = u8();
        c.b = u8();
        c.a = u8();
        return c;
    }
    std::string text() {
        // Read as unsigned, so a count of -1 becomes 4294967295 and fails the length test below.
        auto len = std::uint32_t(i32());
        if (!ok_ || len > n_ - at_) {
            ok_ = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(p_ + at_), len);
        at_ += len;
        return s;
    }

private:
    bool take(std::size_t k) {
        if (!ok_ || k > n_ - at_) {
            ok_ = false;
            return false;
        }
        at_ += k;
        return true;
    }
    const std::uint8_t* p_;
    std::size_t n_, at_ = 0;
    bool ok_ = true;
};

}  // namespace

// Appends to out without clearing it. A size of 0 gives true and adds nothing.
bool readPageDraw(const std::uint8_t* bytes, std::size_t size, std::vector<PageDrawOp>& out) {
    using K = PageDrawOp::Kind;
    Reader r(bytes, size);
    while (!r.done()) {
        PageDrawOp op;
        std::uint8_t kind = r.u8();
        // Tested before the cast. The range check relies on the kinds being consecutive with
        // FreeBlock last, so a kind added after it needs a new upper limit.
        if (kind < std::uint8_t(K::Begin) || kind > std::uint8_t(K::FreeBlock)) return false;
        op.kind = K(kind);
        switch (op.kind) {
            case K::Begin:
                op.outW = r.i32();
                op.outH = r.i32();
                op.clipX = r.i32();
                op.clipY = r.i32();
                op.clipW = r.i32();
                op.clipH = r.i32();
                op.clear = r.u8() != 0;
                break;
            case K::Fill:
                op.x = r.f32();
                op.y = r.f32();
                op.w = r.f32();
                op.h = r.f32();
                op.color = r.rgba();
                break;
            case K::Poly:
                for (float& v : op.corners) v = r.f32();
                op.color = r.rgba();
                break;
            case K::Picture:
            case K::Block:
                op.id = r.i32();
                op.x = r.f32();
                op.y = r.f32();
                op.w = r.f32();
                op.h = r.f32();
                op.angle = r.f32();
                op.flags = r.u8();
                op.color = r.rgba();
                break;
            case K::DefineBlock: {
                op.id = r.i32();
                op.w = float(r.u16());
                op.h = float(r.u16());
                op.px = r.u16();
                op.outline = r.u16();
                op.ascent = r.f32();
                int lines = r.u16();
                // Testing ok() here stops a cut-off buffer from adding up to 65535 empty lines.
                for (int i = 0; i < lines && r.ok(); ++i) {
                    PageTextLine line;
                    line.x = r.f32();
                    line.y = r.f32();
                    line.whole = r.text();
                    int runs = r.u16();
                    for (int j = 0; j < runs && r.ok(); ++j) {
                        PageTextRun run;
                        run.x = r.f32();
                        run.color = r.rgba();
                        run.text = r.text();
                        line.runs.push_back(std::move(run));
                    }
                    op.lines.push_back(std::move(line));
                }
                break;
            }
            case K::FreeBlock: op.id = r.i32(); break;
        }
        // Tested before the push, so a half-read operation never reaches out.
        if (!r.ok()) return false;
        out.push_back(std::move(op));
    }
    return true;
}

}  // namespace mz
