/*
 * Turns a text element into pixel positions for its lines and single-colour runs, and builds the
 * string such a block is cached under. Markup becomes coloured glyphs, the glyphs are broken into
 * lines, and each line is cut into runs measured through the caller's TextMeasure. Placement takes
 * a second pass, because a line's x depends on the widest line, which is known only after all are
 * measured.
 */
#include "platform/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/TextLayout.h"

namespace mz {

TextBlockLayout layoutTextBlock(const TextComp& t, int wrapPx, int outlinePx, const TextMeasure& m) {
    using namespace textlayout;
    TextBlockLayout out;
    std::vector<Glyph> glyphs = parseMarkup(t.text, {t.color.r, t.color.g, t.color.b, 1});
    // breakLines takes 0 as "break only at newlines", so a wrapping text in a box of no width must
    // pass at least 1 to wrap at all.
    std::vector<Line> lines = breakLines(glyphs, m.advance, t.wrap ? std::max(1, wrapPx) : 0);
    out.lines.resize(lines.size());
    int contentW = t.wrap ? std::max(1, wrapPx) : 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        TextBlockLine& line = out.lines[li];
        std::size_t k = lines[li].begin;
        while (k < lines[li].end) {
            std::size_t e = k + 1;
            while (e < lines[li].end && glyphs[e].color == glyphs[k].color) ++e;
            TextBlockRun run{toUtf8(glyphs, k, e), glyphs[k].color, line.width};
            line.width += m.runWidth(run.utf8);
            line.runs.push_back(std::move(run));
            k = e;
        }
        line.whole = toUtf8(glyphs, lines[li].begin, lines[li].end);
        // A line can be wider than the box, as when a closing mark hangs past the edge, so the
        // content grows to hold it.
        contentW = std::max(contentW, line.width);
        out.anyInk = out.anyInk || !line.runs.empty();
    }
    int skip = std::max(1, int(std::lround(m.lineSkip * t.lineSpacing)));
    out.pad = outlinePx;
    out.w = std::min(contentW + 2 * outlinePx, 8192);
    int longest = 0;
    for (const TextBlockLine& line : out.lines) longest = std::max(longest, line.width);
    out.inkW = std::min(longest + 2 * outlinePx, out.w);
    int spare = contentW - longest;
    // With content 100 and a longest line of 60, spare is 40 and centred ink starts at 20. The rim
    // is already counted in inkW.
    out.inkX = t.halign == HAlign::Left ? 0 : t.halign == HAlign::Center ? spare / 2 : spare;
    // breakLines gives at least one line even for empty text, so size() - 1 does not wrap round.
    // Three lines, skip 20, font height 24 and rim 2 give 2 * 20 + 24 + 4 = 68.
    out.h = std::min(int(lines.size() - 1) * skip + m.fontHeight + 2 * outlinePx, 8192);
    for (std::size_t li = 0; li < out.lines.size(); ++li) {
        TextBlockLine& line = out.lines[li];
        int free = contentW - line.width;
        line.x = outlinePx + (t.halign == HAlign::Left ? 0 : t.halign == HAlign::Center ? free / 2 : free);
        line.y = outlinePx + int(li) * skip;
    }
    return out;
}

// Size 28 gives a rim of 2; sizes that would round to 0 still get 1.
int textOutlinePx(const TextComp& t, int px) { return t.outline ? std::max(1, int(std::lround(px / 14.0))) : 0; }

std::string textBlockKey(const TextComp& t, int px, int wrapPx) {
    auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::string key = t.text;
    key += '\x1f';
    char tail[96];
    // Alpha is left out because the layout sets it to 1 for the base colour, so fading a text
    // keeps its key.
    std::snprintf(tail, sizeof tail, "%d|%d|%d|%02x%02x%02x|%d|%d|%d", px, wrapPx, t.wrap ? 1 : 0, byte(t.color.r),
                  byte(t.color.g), byte(t.color.b), int(t.halign), t.outline ? 1 : 0,
                  int(std::lround(t.lineSpacing * 1000)));
    key += tail;
    return key;
}

}  // namespace mz
