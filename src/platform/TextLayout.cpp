#include "platform/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "platform/SceneJson.h"

namespace mz::textlayout {

namespace {

// One code point from s at i; advances i. Bad sequences give U+FFFD and skip one byte.
char32_t decode(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool isWordChar(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' ||
           c == '-' || c == '_';
}

constexpr std::u32string_view kNoStart =
    U"、。，．,.・：；:;？！?!‼⁇⁈⁉゛゜ヽヾゝゞ々〻ー‐゠–〜～…‥）)］]｝}〕〉》」』】〙〗〟’”｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ％%‰℃°′″";
constexpr std::u32string_view kNoEnd = U"（(［[｛{〔〈《「『【〘〖〝‘“｟«";

}  // namespace

bool noLineStart(char32_t cp) { return kNoStart.find(cp) != std::u32string_view::npos; }
bool noLineEnd(char32_t cp) { return kNoEnd.find(cp) != std::u32string_view::npos; }

std::vector<Glyph> parseMarkup(const std::string& utf8, Color base) {
    std::vector<Glyph> out;
    std::vector<Color> stack{base};
    std::string_view s(utf8);
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            if (s.compare(i, 8, "</color>") == 0) {
                if (stack.size() > 1) stack.pop_back();
                i += 8;
                continue;
            }
            if (s.compare(i, 7, "<color=") == 0) {
                std::size_t close = s.find('>', i);
                if (close != std::string_view::npos) {
                    std::string value(s.substr(i + 7, close - i - 7));
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    Color c;
                    if (parseHtmlColor(value, c)) {
                        // The markup colour replaces the text colour; the element's alpha still fades it.
                        stack.push_back(c);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out.push_back({U'\n', stack.back()});
            i += 2;
            continue;
        }
        char32_t cp = decode(s, i);
        if (cp == U'\r') continue;
        out.push_back({cp, stack.back()});
    }
    return out;
}

std::vector<Line> breakLines(const std::vector<Glyph>& g, const std::function<int(char32_t)>& advance,
                             int maxWidth) {
    std::vector<Line> lines;
    const std::size_t n = g.size();
    auto widthOf = [&](std::size_t b, std::size_t e) {
        int w = 0;
        for (std::size_t k = b; k < e; ++k) w += advance(g[k].cp);
        return w;
    };
    auto badBreak = [&](std::size_t b) {  // a break before glyph b
        return (b < n && noLineStart(g[b].cp)) || noLineEnd(g[b - 1].cp);
    };
    std::size_t start = 0;
    for (;;) {
        int w = 0;
        std::size_t i = start;
        while (i < n && g[i].cp != U'\n') {
            int a = advance(g[i].cp);
            if (maxWidth > 0 && i > start && w + a > maxWidth) break;
            w += a;
            ++i;
        }
        if (i >= n || g[i].cp == U'\n') {
            lines.push_back({start, i, w});
            if (i >= n) break;
            start = i + 1;
            continue;
        }
        // Overflow before glyph i: move the break back until it is a good one.
        std::size_t b = i;
        while (b > start + 1 && badBreak(b)) --b;
        if (badBreak(b)) {
            // Nothing good on this line: let the closing marks hang past the edge instead.
            b = i;
            while (b < n && noLineStart(g[b].cp)) ++b;
        }
        if (b < n && isWordChar(g[b - 1].cp) && isWordChar(g[b].cp)) {
            std::size_t k = b;
            while (k > start && isWordChar(g[k - 1].cp)) --k;
            if (k > start) b = k;
        }
        std::size_t e = b;
        while (e > start + 1 && g[e - 1].cp == U' ') --e;  // trailing spaces take no room
        lines.push_back({start, e, widthOf(start, e)});
        start = b;
        while (start < n && g[start].cp == U' ') ++start;
        if (start >= n) break;
        if (g[start].cp == U'\n') ++start;  // the wrap already broke the line here
    }
    return lines;
}

std::string toUtf8(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t k = begin; k < end && k < glyphs.size(); ++k) encode(glyphs[k].cp, out);
    return out;
}

}  // namespace mz::textlayout
