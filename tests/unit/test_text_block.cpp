// The text block both renderers draw from: lines, coloured runs and where they sit, with
// made-up glyph widths so every position can be worked out by hand.
#include <gtest/gtest.h>

#include "platform/TextBlock.h"

using namespace mz;

namespace {

// Every glyph is 10 pixels wide (a run measures the same), lines 30 apart, 24 high.
TextMeasure tens() {
    TextMeasure m;
    m.advance = [](char32_t) { return 10; };
    m.runWidth = [](const std::string& s) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;  // code points
        return n * 10;
    };
    m.lineSkip = 30;
    m.fontHeight = 24;
    return m;
}

TextComp text(const std::string& s, HAlign align = HAlign::Left, bool wrap = true) {
    TextComp t;
    t.text = s;
    t.halign = align;
    t.wrap = wrap;
    return t;
}

TEST(TextBlock, LinesSitByTheAlignmentInsideTheWrapWidth) {
    struct Case { HAlign align; int x0, x1; };
    // Lines of 5 and 1 glyphs in a 50 pixel box: the short one moves with the alignment.
    const Case cases[] = {{HAlign::Left, 0, 0}, {HAlign::Center, 0, 20}, {HAlign::Right, 0, 40}};
    for (const Case& c : cases) {
        TextBlockLayout b = layoutTextBlock(text("あいうえお\nか", c.align), 50, 0, tens());
        ASSERT_EQ(b.lines.size(), 2u);
        EXPECT_EQ(b.lines[0].x, c.x0);
        EXPECT_EQ(b.lines[1].x, c.x1);
        EXPECT_EQ(b.lines[1].y, 30);
        EXPECT_EQ(b.w, 50);
        EXPECT_EQ(b.h, 30 + 24);
        EXPECT_EQ(b.inkW, 50);
    }
}

TEST(TextBlock, MarkupSplitsALineIntoColouredRunsAtTheirOwnPlaces) {
    TextBlockLayout b = layoutTextBlock(text("あ<color=#FF0000>いう</color>え", HAlign::Left, false), 0, 0, tens());
    ASSERT_EQ(b.lines.size(), 1u);
    const auto& runs = b.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].utf8, "いう");
    EXPECT_EQ(runs[1].x, 10);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].x, 30);
    EXPECT_EQ(b.lines[0].whole, "あいうえ");
    EXPECT_EQ(b.w, 40);  // without wrapping the block is as wide as its text
}

TEST(TextBlock, AnOutlinePadsEverySideAndTheInkIsTheLongestLine) {
    TextBlockLayout b = layoutTextBlock(text("あい\nう", HAlign::Right), 100, 2, tens());
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_EQ(b.pad, 2);
    EXPECT_EQ(b.w, 100 + 4);
    EXPECT_EQ(b.h, 30 + 24 + 4);
    EXPECT_EQ(b.lines[0].x, 2 + 80);
    EXPECT_EQ(b.lines[1].x, 2 + 90);
    EXPECT_EQ(b.lines[0].y, 2);
    EXPECT_EQ(b.inkW, 20 + 4);
    EXPECT_EQ(b.inkX, 80);
}

TEST(TextBlock, NothingToDrawIsSaidSo) {
    EXPECT_FALSE(layoutTextBlock(text("\n"), 100, 0, tens()).anyInk);
    EXPECT_TRUE(layoutTextBlock(text("あ"), 100, 0, tens()).anyInk);
}

}  // namespace
