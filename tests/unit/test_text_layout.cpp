// Line breaking of the game's texts: phrase boundaries, even lines, and the rules that always hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLayout.h"

namespace {

using namespace mz::textlayout;
using V = std::vector<std::string>;

// Every glyph 10 wide, as a monospaced Japanese font is.
V lines(const std::string& text, int perLine) {
    auto glyphs = parseMarkup(text, {0, 0, 0, 1});
    V out;
    for (auto& l : breakLines(glyphs, [](char32_t) { return 10; }, perLine * 10))
        out.push_back(toUtf8(glyphs, l.begin, l.end));
    return out;
}

TEST(LineBreaking, WrapsAtPhraseBoundariesIntoEvenLines) {
    struct Case { const char* text; int perLine; V want; };
    const Case cases[] = {
        // The message line holds 18 characters.
        {"どうして全部ひらがななんだろう。ってか最後足りてないし", 18,
         V{"どうして全部ひらがななんだろう。", "ってか最後足りてないし"}},  // a new sentence may start with っ
        {"特に理由もなく取っちゃったけど、、、しかも飲みかけじゃん", 18,
         V{"特に理由もなく取っちゃったけど、、、", "しかも飲みかけじゃん"}},
        {"綺麗なバラだけど、水は入ってないみたいだ", 12, V{"綺麗なバラだけど、", "水は入ってないみたいだ"}},
        // After a particle, before a content word; お and ご stay with the word they honour.
        {"100円入れないと外出れないのかよ！", 12, V{"100円入れないと", "外出れないのかよ！"}},
        {"朝ごはんのご用意ができました", 10, V{"朝ごはんの", "ご用意ができました"}},
        {"ソファーに座ってテレビを見る", 8, V{"ソファーに座って", "テレビを見る"}},
        {"セットを机に置く", 5, V{"セットを", "机に置く"}},
        // No boundary in reach: as even as the rules allow, and never a line more than needed.
        {"あいうえおかきくけこさ", 5, V{"あいう", "えおかき", "くけこさ"}},
        // Lines that fit, or that a newline ends, stay as they are.
        {"「マヌケなタヌキとバトル」って\\n何だったんだろう？", 16, V{"「マヌケなタヌキとバトル」って", "何だったんだろう？"}},
        {"掛け軸だ", 18, V{"掛け軸だ"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.perLine), c.want) << c.text << " / " << c.perLine;
}

// A small independent count: the fewest lines any allowed breaking can take.
int fewestLines(const std::vector<Glyph>& g, int perLine) {
    auto allowed = [&](std::size_t b) {
        if (noLineEnd(g[b - 1].cp)) return false;
        if (!noLineStart(g[b].cp)) return true;
        std::u32string_view ends = U"。！？";
        std::u32string_view small = U"っゃゅょ";
        return ends.find(g[b - 1].cp) != ends.npos && small.find(g[b].cp) != small.npos;
    };
    const std::size_t n = g.size();
    std::vector<int> fewest(n + 1, 1 << 20);
    fewest[n] = 0;
    for (std::size_t s = n; s-- > 0;)
        for (std::size_t b = s + 1; b <= n && b - s <= std::size_t(perLine); ++b)
            if (b == n || allowed(b)) fewest[s] = std::min(fewest[s], 1 + fewest[b]);
    return fewest[0];
}

TEST(LineBreaking, TheRulesHoldForAnyText) {
    // Kana, kanji, katakana and the marks the rules are about, mixed by a fixed recipe.
    const std::u32string alphabet = U"あいうかのにをでお茶水部屋電話テレビ、。！「」っーゃ";
    unsigned seed = 12345;
    auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int round = 0; round < 400; ++round) {
        std::u32string text;
        std::size_t len = 6 + rnd() % 30;
        while (text.size() < len) {
            char32_t c = alphabet[rnd() % alphabet.size()];
            // At most one mark in a row, so that every line can fit.
            if (!text.empty() && (noLineStart(c) || noLineEnd(c)) && (noLineStart(text.back()) || noLineEnd(text.back())))
                continue;
            if (text.empty() && noLineStart(c)) continue;
            text += c;
        }
        if (noLineEnd(text.back())) text.pop_back();
        std::vector<Glyph> g;
        for (char32_t c : text) g.push_back({c, {0, 0, 0, 1}});
        std::string utf8 = toUtf8(g, 0, g.size());
        for (int perLine = 3; perLine <= 12; ++perLine) {
            SCOPED_TRACE(utf8 + " / " + std::to_string(perLine));
            auto ls = breakLines(g, [](char32_t) { return 10; }, perLine * 10);
            std::string joined;
            for (std::size_t k = 0; k < ls.size(); ++k) {
                const Line& l = ls[k];
                ASSERT_LT(l.begin, l.end);
                joined += toUtf8(g, l.begin, l.end);
                EXPECT_LE(l.width, perLine * 10) << "line " << k;
                if (k + 1 < ls.size()) {
                    EXPECT_FALSE(noLineEnd(g[l.end - 1].cp)) << "line " << k << " ends with an opener";
                }
                if (k > 0 && noLineStart(g[l.begin].cp)) {
                    EXPECT_NE(std::u32string_view(U"。！？").find(g[l.begin - 1].cp), std::u32string_view::npos)
                        << "line " << k << " starts with a mark that may not start one";
                }
            }
            EXPECT_EQ(joined, utf8) << "nothing lost, nothing twice";
            EXPECT_EQ(int(ls.size()), fewestLines(g, perLine)) << "as few lines as the width allows";
        }
    }
}

}  // namespace
