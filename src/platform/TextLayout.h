#pragma once
// Text before it meets a font: colour markup and Japanese line breaking.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace mz::textlayout {

struct Glyph {
    char32_t cp;
    Color color;
};

// Decodes UTF-8 (bad bytes become U+FFFD) and applies <color=#RRGGBB>…</color> (nestable,
// #RRGGBBAA too). A tag that does not parse stays as text. A typed "\n" (backslash, n)
// breaks the line like a real newline.
std::vector<Glyph> parseMarkup(const std::string& utf8, Color base);

// Characters that must not begin a line (closing brackets, small kana, 、。！？ー …) or end
// one (opening brackets).
bool noLineStart(char32_t cp);
bool noLineEnd(char32_t cp);

struct Line {
    std::size_t begin = 0, end = 0;  // glyph range, the newline itself excluded
    int width = 0;                   // sum of advances
};

// Breaking at `maxWidth` (0 or less: only at newlines). A break may fall between any two
// Japanese characters, but never leaves a no-start character at the head of a line or a
// no-end one at its tail; Latin words are kept whole where they fit on a line. A paragraph
// that must wrap takes as few lines as the width allows, breaks at phrase boundaries (after
// punctuation, or after a particle before a content word) rather than inside a phrase, and
// evens out its lines.
std::vector<Line> breakLines(const std::vector<Glyph>& glyphs, const std::function<int(char32_t)>& advance,
                             int maxWidth);

std::string toUtf8(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end);

}  // namespace mz::textlayout
