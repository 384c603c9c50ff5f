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

constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
// Marks that may not begin a line, as the small kana may not.
constexpr std::u32string_view kNoStart =
    U"、。，．,.・：；:;？！?!‼⁇⁈⁉゛゜ヽヾゝゞ々〻ー‐゠–〜～…‥）)］]｝}〕〉》」』】〙〗〟’”｠»％%‰℃°′″";
constexpr std::u32string_view kNoEnd = U"（(［[｛{〔〈《「『【〘〖〝‘“｟«";

bool isSmallKana(char32_t c) { return kSmallKana.find(c) != std::u32string_view::npos; }

}  // namespace

bool noLineStart(char32_t cp) { return isSmallKana(cp) || kNoStart.find(cp) != std::u32string_view::npos; }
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

namespace {

enum class Script { Hiragana, Katakana, Kanji, Latin, Other };

Script scriptOf(char32_t c) {
    if ((c >= 0x3041 && c <= 0x3096) || (c >= 0x309D && c <= 0x309F)) return Script::Hiragana;
    if ((c >= 0x30A1 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9D))
        return Script::Katakana;  // the long mark ー included: it mostly stretches katakana
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x2FFFF) || c == U'々' || c == U'〆' || c == U'〇')
        return Script::Kanji;
    if (isWordChar(c) || (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A))
        return Script::Latin;
    return Script::Other;
}

// Marks after which a phrase has ended: sentence and clause marks, closing brackets.
constexpr std::u32string_view kPhraseEnd = U"、。，．,.！？!?‼⁇⁈⁉…‥・：；:;）)］]｝}〕〉》」』】〙〗〟’”｠»";

constexpr std::u32string_view kSentenceEnd = U"。．.！？!?‼⁇⁈⁉";

bool isPrefix(char32_t c) { return c == U'お' || c == U'ご'; }  // お茶, ご用意: one word with the next kanji

// How good a break between a and c is, c followed by next (0 if none): 0 after punctuation or a
// space, or before an opening bracket; 1 at a phrase boundary that the scripts show, after a
// particle before a content word; 2 inside a phrase.
int breakQuality(char32_t a, char32_t c, char32_t next) {
    if (a == U' ' || kPhraseEnd.find(a) != std::u32string_view::npos || noLineEnd(c)) return 0;
    Script sa = scriptOf(a), sc = scriptOf(c);
    if (sa == Script::Hiragana) {
        if (sc == Script::Kanji) return isPrefix(a) ? 2 : 1;
        if (sc == Script::Katakana || sc == Script::Latin) return 1;
        if (isPrefix(c) && scriptOf(next) == Script::Kanji) return 1;
        if (a == U'を') return 1;  // never anything but the object particle
        return 2;
    }
    if ((sa == Script::Kanji && sc == Script::Katakana) || (sa == Script::Katakana && sc == Script::Kanji)) return 1;
    return 2;
}

}  // namespace

std::vector<Line> breakLines(const std::vector<Glyph>& g, const std::function<int(char32_t)>& advance,
                             int maxWidth) {
    std::vector<Line> lines;
    const std::size_t n = g.size();
    std::vector<long long> at(n + 1, 0);  // at[k]: width of the glyphs before k
    for (std::size_t k = 0; k < n; ++k) at[k + 1] = at[k] + (g[k].cp == U'\n' ? 0 : advance(g[k].cp));
    auto widthOf = [&](std::size_t b, std::size_t e) { return int(at[e] - at[b]); };
    auto forbidden = [&](std::size_t b) {  // a break before glyph b breaks a rule
        if (noLineEnd(g[b - 1].cp) || (isWordChar(g[b - 1].cp) && isWordChar(g[b].cp))) return true;
        // A new sentence may begin with a small kana (「。ってか」); nothing else that may not
        // start a line does.
        return noLineStart(g[b].cp) && !(kSentenceEnd.find(g[b - 1].cp) != std::u32string_view::npos &&
                                         isSmallKana(g[b].cp));
    };
    auto trimmedEnd = [&](std::size_t s, std::size_t b) {  // trailing spaces take no room
        while (b > s + 1 && g[b - 1].cp == U' ') --b;
        return b;
    };
    // The old greedy rule, for a line that has no allowed break within the width: the closing
    // marks hang past the edge, a Latin word longer than the line is cut.
    auto fallback = [&](std::size_t s, std::size_t pe) {
        std::size_t i = s + 1;
        while (i < pe && widthOf(s, i + 1) <= maxWidth) ++i;
        std::size_t b = i;
        while (b > s + 1 && forbidden(b)) --b;
        if (forbidden(b)) {
            b = i;
            while (b < pe && noLineStart(g[b].cp)) ++b;
        }
        return b;
    };

    // Each paragraph (up to a newline) that is too wide is broken where the cost is least: as
    // few lines as the width allows, then phrase boundaries before other places, then lines
    // of even length (the square of each line's room left over, the last one included).
    const double w2 = double(maxWidth) * double(maxWidth);
    const double kLine = 100 * w2, kQuality[3] = {0, 0.1 * w2, 0.6 * w2};
    std::size_t ps = 0;
    for (;;) {
        std::size_t pe = ps;
        while (pe < n && g[pe].cp != U'\n') ++pe;
        if (maxWidth <= 0 || widthOf(ps, pe) <= maxWidth) {
            lines.push_back({ps, pe, widthOf(ps, pe)});
        } else {
            std::vector<double> best(pe - ps + 1, 0);
            std::vector<std::size_t> next(pe - ps + 1, pe);
            auto room = [&](int w) { double r = double(std::max(0, maxWidth - w)); return r * r; };
            for (std::size_t s = pe; s-- > ps;) {
                double& cost = best[s - ps];
                cost = -1;
                auto consider = [&](std::size_t b, int quality) {
                    std::size_t e = trimmedEnd(s, b), t = b;
                    while (t < pe && g[t].cp == U' ') ++t;
                    double c = kLine + room(widthOf(s, e)) + (t < pe ? kQuality[quality] + best[t - ps] : 0);
                    if (cost < 0 || c < cost) {
                        cost = c;
                        next[s - ps] = b;
                    }
                };
                if (widthOf(s, pe) <= maxWidth) consider(pe, 0);
                for (std::size_t b = s + 1; b < pe; ++b) {
                    if (widthOf(s, trimmedEnd(s, b)) > maxWidth) {
                        if (g[b - 1].cp != U' ') break;
                        continue;
                    }
                    if (!forbidden(b)) consider(b, breakQuality(g[b - 1].cp, g[b].cp, b + 1 < pe ? g[b + 1].cp : 0));
                }
                if (cost < 0) consider(fallback(s, pe), 2);
            }
            for (std::size_t s = ps; s < pe;) {
                std::size_t b = next[s - ps], e = b < pe ? trimmedEnd(s, b) : b;
                lines.push_back({s, e, widthOf(s, e)});
                s = b;
                while (s < pe && g[s].cp == U' ') ++s;
            }
        }
        if (pe >= n) break;
        ps = pe + 1;
    }
    return lines;
}

std::string toUtf8(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t k = begin; k < end && k < glyphs.size(); ++k) encode(glyphs[k].cp, out);
    return out;
}

}  // namespace mz::textlayout
