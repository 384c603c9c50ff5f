// The walk from the view tree to what every backend draws: order, what is left out, and the
// picture fit that depends on the picture's own shape.
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "platform/DrawList.h"

using namespace mz;
using mz::test::EngineKit;

namespace {

// Every picture is 200 x 100 pixels, but "missing" has none.
SpriteSizeFn sizes() {
    // For "missing" it returns false and leaves w and h unset. The others are 2:1, the shape from
    // which the expected boxes below follow.
    return [](const std::string& name, int& w, int& h) {
        if (name == "missing") return false;
        w = 200;
        h = 100;
        return true;
    };
}

// A scene with the pictures "pic", "strip" and "missing" on disk.
struct Kit {
    // EngineKit has already loaded an empty "S"; this writes the pictures, replaces the scene file
    // and loads it again. "missing" gets a file too, so only sizes() treats it as having no
    // picture.
    explicit Kit(const std::string& children) {
        for (const char* n : {"pic", "strip", "missing"}) k.assets().sprite(n);
        k.writeScene("S", children);
        if (!k.engine().loadScene("S")) throw std::runtime_error(k.issues());
    }
    const View& root() { return k.scene().root(); }
    EngineKit k;
};

// Gives an item a short name for comparing lists. A fill's colour is not included, so fills are
// told apart only by their place in the list.
std::string describe(const DrawItem& it) {
    switch (it.kind) {
        case DrawItem::Kind::Fill: return "fill";
        case DrawItem::Kind::Picture: return "pic:" + *it.sprite;
        case DrawItem::Kind::Text: return "text:" + it.text->text;
    }
    return "?";
}

TEST(DrawList, ParentFirstSiblingsInOrderHiddenSubtreesAndInvisibleThingsLeftOut) {
    Kit k(R"([
        { "name": "back", "rect": [0, 0, 640, 1136], "image": { "color": "#203040" },
          "children": [ { "name": "label", "rect": [0, 0, 100, 40], "text": { "string": "上" } } ] },
        { "name": "gone", "shown": false, "image": { "color": "#FF0000" },
          "children": [ { "name": "child", "image": { "color": "#00FF00" } } ] },
        { "name": "clear", "image": { "color": [1, 1, 1, 0] } },
        { "name": "pic", "rect": [0, 0, 100, 100], "image": { "sprite": "pic" } },
        { "name": "nopic", "rect": [0, 0, 100, 100], "image": { "sprite": "missing" } },
        { "name": "faded", "text": { "string": "見えない", "color": [1, 1, 1, 0] } },
        { "name": "empty", "text": { "string": "" } },
        { "name": "last", "rect": [0, 0, 10, 10], "image": { "color": "#FFFFFF" } } ])");
    DrawList list;
    list.addTree(k.root(), sizes());
    std::vector<std::string> got;
    for (auto& it : list.items()) got.push_back(describe(it));
    // "back" gives the first fill and its label the text, then come "pic" and "last". Left out are
    // "gone" with its child, the two things with alpha 0, the picture without a size and the empty
    // string.
    EXPECT_EQ(got, (std::vector<std::string>{"fill", "text:上", "pic:pic", "fill"}));
}

TEST(DrawList, PreserveAspectFitsThePictureInsideItsBoxCentred) {
    struct Case { const char* rect; Box want; };
    // Picture 2:1. A tall box leaves bands above and below, a wide one at the sides.
    const Case cases[] = {
        {"[0, 0, 100, 100]", {-50, -25, 100, 50}},
        {"[0, 0, 400, 100]", {-100, -50, 200, 100}},
        {"[0, 0, 200, 100]", {-100, -50, 200, 100}},
    };
    // The scale is the smaller of box width / 200 and box height / 100. For 100 x 100 that is
    // min(0.5, 1) = 0.5, a picture of 100 x 50; for 400 x 100 it is min(2, 1) = 1, so 200 x 100.
    // Boxes are relative to the element's centre, hence x = -w / 2 and y = -h / 2.
    for (const Case& c : cases) {
        Kit k(std::string(R"([ { "name": "pic", "rect": )") + c.rect +
                    R"(, "image": { "sprite": "pic", "preserveAspect": true } } ])");
        DrawList list;
        list.addTree(k.root(), sizes());
        ASSERT_EQ(list.items().size(), 1u) << c.rect;
        const DrawItem& it = list.items()[0];
        // Set in the third case as well, where the picture already has the shape of its box.
        EXPECT_TRUE(it.aspectFitted);
        EXPECT_NEAR(it.box.x, c.want.x, 1e-3) << c.rect;
        EXPECT_NEAR(it.box.y, c.want.y, 1e-3) << c.rect;
        EXPECT_NEAR(it.box.w, c.want.w, 1e-3) << c.rect;
        EXPECT_NEAR(it.box.h, c.want.h, 1e-3) << c.rect;
    }
}

TEST(DrawList, QuadPlacementKeepsRotationScaleAndFlip) {
    Kit k(R"([ { "name": "p", "rect": [100, 100, 80, 40], "rotation": 90, "scale": [2, -1],
                       "image": { "color": "#FFFFFF" } } ])");
    DrawList list;
    list.addTree(k.root(), sizes());
    ASSERT_EQ(list.items().size(), 1u);
    QuadPlacement q = placeQuad(list.items()[0].m, list.items()[0].box);
    ASSERT_TRUE(q.ok);
    // The size takes the scale without its sign, 80 x 2 = 160 and 40 x 1 = 40; the minus becomes
    // flipV. The 90 degrees stay in the angle and do not swap width and height.
    EXPECT_NEAR(q.w, 160, 1e-3);
    EXPECT_NEAR(q.h, 40, 1e-3);
    EXPECT_NEAR(q.angle, 90, 1e-3);
    EXPECT_TRUE(q.flipV);
    // The rect's centre is 100 + 80 / 2 = 140 across and 100 + 40 / 2 = 120 down; the canvas
    // counts y upward, so y is 1136 - 120.
    EXPECT_NEAR(q.center.x, 140, 1e-3);
    EXPECT_NEAR(q.center.y, 1136 - 120, 1e-3);
}

TEST(DrawList, HouseAdBannerSpansTheCanvasAndThePanelCoversIt) {
    Kit k("[]");
    HouseAdLook look;
    look.banner = true;
    look.bannerSprite = "strip";
    look.panel = true;
    look.title = "動画広告";
    look.big = "5";
    DrawList list;
    list.addHouseAd(look, {640, 1136}, k.k.engine().assets(), sizes());
    // Only a lower bound, so the panel may gain parts; the checks below fix just the first two
    // items and the order of the texts.
    ASSERT_GE(list.items().size(), 6u);
    const DrawItem& banner = list.items()[0];
    EXPECT_EQ(describe(banner), "pic:strip");
    EXPECT_NEAR(banner.box.w, 640, 1e-3);
    EXPECT_NEAR(banner.box.h, 320, 1e-3);  // the picture's 2:1
    // Later items are drawn over earlier ones, so the cover has to follow the banner to hide it.
    EXPECT_EQ(describe(list.items()[1]), "fill");  // the dark cover over everything
    EXPECT_NEAR(list.items()[1].box.h, 1136, 1e-3);
    std::vector<std::string> texts;
    for (auto& it : list.items())
        if (it.kind == DrawItem::Kind::Text) texts.push_back(it.text->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"動画広告", "5"}));
}

}  // namespace
