#pragma once
// A text element laid out in pixels for one font size: its lines, their coloured runs and
// where each sits in the block. Shared by the window, the screenshots and the browser, which
// differ only in how they measure and draw glyphs.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/View.h"

namespace mz {

struct TextBlockRun {
    std::string utf8;
    Color color;  // from the markup; the element's alpha fades the whole block
    int x = 0;    // from the line's left end
};

struct TextBlockLine {
    std::string whole;  // the line's text, for the outline drawn under it
    std::vector<TextBlockRun> runs;
    int x = 0, y = 0;   // the line's upper-left corner in the block
    int width = 0;
};

struct TextBlockLayout {
    std::vector<TextBlockLine> lines;
    int w = 0, h = 0;  // the block, outline included, at most 8192 each
    int pad = 0;       // outline pixels on every side
    int inkX = 0, inkW = 0;  // where the longest line runs
    bool anyInk = false;
};

struct TextMeasure {
    std::function<int(char32_t)> advance;               // for breaking lines
    std::function<int(const std::string&)> runWidth;    // a run of one colour, as drawn
    int lineSkip = 0;                                    // baseline to baseline
    int fontHeight = 0;
};

// `wrapPx`: the box width in pixels (ignored unless the text wraps); `outlinePx`: the rim.
TextBlockLayout layoutTextBlock(const TextComp& t, int wrapPx, int outlinePx, const TextMeasure& m);

// The width of the dark rim around a text's glyphs at `px`; 0 for a text without one.
int textOutlinePx(const TextComp& t, int px);

// What a laid-out block is cached under: everything that changes its pixels.
std::string textBlockKey(const TextComp& t, int px, int wrapPx);

// Glyph advances by font size, measured once each.
class AdvanceCache {
public:
    template <class Measure>
    int get(int px, char32_t cp, Measure measure) {
        std::uint64_t key = (std::uint64_t(unsigned(px)) << 32) | cp;
        auto it = advances_.find(key);
        if (it != advances_.end()) return it->second;
        int adv = measure();
        if (advances_.size() > 20000) advances_.clear();
        advances_[key] = adv;
        return adv;
    }
    void clear() { advances_.clear(); }

private:
    std::unordered_map<std::uint64_t, int> advances_;
};

}  // namespace mz
