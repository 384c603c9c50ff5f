// The rect transform, hit-testing and taps: what a player's finger reaches.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "SceneTestKit.h"
#include "platform/ButtonPress.h"
#include "platform/SceneJson.h"

using namespace mz;
using mz::test::EngineKit;

namespace {

// Compares both axes on their own, so a failure tells which coordinate is off. The default
// tolerance leaves room for float rounding in the transform chain.
void expectNear(Vec2 got, Vec2 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// A parent of a given size at the canvas origin, pivot in the centre.
std::unique_ptr<View> box(const char* name, Vec2 size) {
    auto v = std::make_unique<View>(name);
    v->rect().sizeDelta = size;
    v->rect().anchoredPosition = size * 0.5f;
    return v;
}

TEST(RectTransform, BoxesAreMeasuredFromTheUpperLeftWithYDown) {
    EngineKit k(R"([ { "name": "btn", "rect": [40, 180, 260, 100],
                       "children": [ { "name": "inner", "rect": [10, 20, 100, 50] } ] } ])");
    View& btn = k.view("btn");
    // The size passes through unchanged, but the position is the pivot point in canvas space,
    // where y runs up from the bottom: x = 40 + 130 = 170, y = 1136 - 180 - 50 = 906.
    expectNear(btn.size(), {260, 100});
    expectNear(btn.position(), {40 + 130, 1136 - 180 - 50});
    Affine m = btn.localToWorld();
    Box b = btn.localBox();
    // The local box has y up as well, so its top edge is b.y + b.h, not b.y.
    expectNear(m.apply({b.x, b.y + b.h}), {40, 1136 - 180});  // its upper-left corner
    View& inner = k.view("inner");
    // A child's rect counts from its parent's upper-left corner, so the offsets add up: (100, 911)
    // on the canvas.
    expectNear(inner.position(), {40 + 10 + 50, 1136 - 180 - 20 - 25});
}

TEST(RectTransform, ATallerScreenKeepsBoxesAtTheirDistanceFromTheTop) {
    // The canvas keeps its width of 640, so the scale is 720 / 640 = 1.125 and the height becomes
    // 1440 / 1.125 = 1280.
    EngineKit k(R"([ { "name": "btn", "rect": [40, 180, 260, 100] } ])", 720, 1440);
    Vec2 canvas = k.engine().canvasSize();
    ASSERT_NEAR(canvas.x, 640, 1e-3);
    ASSERT_NEAR(canvas.y, 1280, 1e-3);  // match-width
    // 230 is the top offset of 180 plus half the height of 100, so the button moves up with the
    // top edge of the taller canvas.
    expectNear(k.view("btn").position(), {170, canvas.y - 230});
}

TEST(RectTransform, StretchedAnchorsFollowTheParentsSize) {
    auto parent = box("p", {400, 200});
    View* c = parent->addChild(std::make_unique<View>("c"));
    c->rect().anchorMin = {0, 0};
    c->rect().anchorMax = {1, 0.5f};
    // On stretched anchors sizeDelta is added to the span between them. The span is 400 x 100
    // here, which gives 380 x 80.
    c->rect().sizeDelta = {-20, -20};
    c->rect().anchoredPosition = {0, 0};
    expectNear(c->size(), {380, 80});
    expectNear(c->localPosition(), {0, -50});  // the middle of the lower half
    // Only the parent changes. The child's size and position have to follow with no layout call in
    // between: 600 - 20 = 580 and 150 - 20 = 130.
    parent->rect().sizeDelta = {600, 300};
    expectNear(c->size(), {580, 130});
    expectNear(c->localPosition(), {0, -75});
    // The anchors stay stretched, so the explicit size must end up as an offset from the 600 x 150
    // span, that is (-500, -50). This is why the width grows to 700 - 500 = 200 when the parent
    // widens below.
    c->setSize({100, 100});  // an explicit size on stretched anchors
    expectNear(c->size(), {100, 100});
    parent->rect().sizeDelta = {700, 300};
    expectNear(c->size(), {200, 100});
}

TEST(RectTransform, PivotPlacesTheBoxAroundTheAnchoredPoint) {
    // wantLocal is the child's pivot point measured from the parent's pivot; wantBox is the
    // child's box around its own pivot. The two pivots therefore act on different results.
    struct Case { Vec2 parentPivot, pivot; Vec2 wantLocal; Box wantBox; };
    // Child: anchored at the parent's centre, 10 right and 20 up, 50 x 30; parent 200 x 100.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {-25, -15, 50, 30}},
        {{0.5f, 0.5f}, {0, 0}, {10, 20}, {0, 0, 50, 30}},
        {{0.5f, 0.5f}, {1, 1}, {10, 20}, {-50, -30, 50, 30}},
        {{0, 0}, {0, 0}, {110, 70}, {0, 0, 50, 30}},   // measured from the parent's pivot
        {{1, 1}, {0.5f, 0.5f}, {-90, -30}, {-25, -15, 50, 30}},
    };
    for (const Case& tc : cases) {
        View parent("p");
        parent.rect().sizeDelta = {200, 100};
        parent.rect().pivot = tc.parentPivot;
        View* c = parent.addChild(std::make_unique<View>("c"));
        c->rect().pivot = tc.pivot;
        c->rect().anchoredPosition = {10, 20};
        c->rect().sizeDelta = {50, 30};
        // The parent's centre lies at (0.5 - parentPivot) * size from its pivot. For a parent
        // pivot of (0, 0) that is (100, 50), and adding (10, 20) gives (110, 70).
        expectNear(c->localPosition(), tc.wantLocal);
        // The lower-left corner of the box is -pivot * size, so pivot (1, 1) gives (-50, -30)
        // whatever the parent's pivot is.
        Box b = c->localBox();
        EXPECT_NEAR(b.x, tc.wantBox.x, 1e-3);
        EXPECT_NEAR(b.y, tc.wantBox.y, 1e-3);
        EXPECT_NEAR(b.w, tc.wantBox.w, 1e-3);
        EXPECT_NEAR(b.h, tc.wantBox.h, 1e-3);
    }
}

TEST(RectTransform, PositionSettersRoundTripUnderRotatedAndScaledParents) {
    // The rows after the first add rotation, uneven scale and off-centre pivots, so a setter that
    // inverts only part of the parent's transform fails on one of them.
    struct Parent { float rotation; Vec2 scale; Vec2 pivot; };
    const Parent parents[] = {
        {0, {1, 1}, {0.5f, 0.5f}},
        {30, {1, 1}, {0.5f, 0.5f}},
        {-75, {2, 0.5f}, {0.2f, 0.9f}},
        {180, {0.25f, 3}, {1, 0}},
    };
    for (const Parent& pp : parents) {
        auto root = box("root", {640, 1136});
        View* parent = root->addChild(std::make_unique<View>("parent"));
        parent->rect().anchoredPosition = {30, -40};
        parent->rect().sizeDelta = {300, 200};
        parent->rect().pivot = pp.pivot;
        parent->setRotation(pp.rotation);
        parent->setScale(pp.scale);
        View* c = parent->addChild(std::make_unique<View>("c"));
        // Stretched, off-centre anchors and an uneven pivot keep the anchored position different
        // from the local position. A setter that mixed up the two would not round-trip.
        c->rect().anchorMin = {0.1f, 0.2f};
        c->rect().anchorMax = {0.6f, 0.3f};
        c->rect().pivot = {0.2f, 0.7f};
        c->rect().sizeDelta = {10, 10};

        c->setPosition({123, 456});
        expectNear(c->position(), {123, 456});
        c->setLocalPosition({-17, 33});
        expectNear(c->localPosition(), {-17, 33});
        // Local positions are in the parent's space, so the parent's matrix alone must map them to
        // the canvas.
        expectNear(c->position(), parent->localToWorld().apply({-17, 33}));
        Vec2 before = c->position();
        // Writing back the value just read must not move the view; otherwise repeated updates
        // would make it drift.
        c->setLocalPosition(c->localPosition());
        expectNear(c->position(), before);
    }
}

TEST(RectTransform, ScaleAndRotationCountInHitTests) {
    EngineKit k(R"([ { "name": "bar", "rect": [270, 558, 100, 20], "image": {} } ])");
    View& root = k.scene().root();
    View& bar = k.view("bar");
    // The bar reaches 50 to each side of this point and 10 up and down. The asserts below fix that
    // starting state before anything is turned or scaled.
    Vec2 c = bar.position();
    ASSERT_EQ(hitTest(root, c), &bar);
    ASSERT_EQ(hitTest(root, c + Vec2{45, 0}), &bar);
    ASSERT_EQ(hitTest(root, c + Vec2{0, 40}), nullptr);

    // A quarter turn swaps the reach to 10 sideways and 50 up and down, so the two probes trade
    // results.
    bar.setRotation(90);
    EXPECT_EQ(hitTest(root, c + Vec2{0, 45}), &bar);
    EXPECT_EQ(hitTest(root, c + Vec2{45, 0}), nullptr);

    bar.setRotation(0);
    // Only x is doubled: the half width becomes 100, so 95 hits, while the half height stays 10,
    // so 15 misses.
    bar.setScale({2, 1});
    EXPECT_EQ(hitTest(root, c + Vec2{95, 0}), &bar);
    EXPECT_EQ(hitTest(root, c + Vec2{0, 15}), nullptr);

    // Scaled about its pivot: a pivot at the left edge grows it to the right only.
    bar.rect().pivot = {0, 0.5f};
    // Changing the pivot leaves the pivot point where the centre was. Moving it back by half the
    // unscaled width puts it at the bar's former left edge.
    bar.setLocalPosition(bar.localPosition() - Vec2{50, 0});
    Vec2 left = bar.position();
    // At scale 2 the whole width of 200 now lies to the right of the pivot, so 195 hits and 5 to
    // the left misses.
    EXPECT_EQ(hitTest(root, left + Vec2{195, 0}), &bar);
    EXPECT_EQ(hitTest(root, left - Vec2{5, 0}), nullptr);
}

TEST(RectTransform, RectFormsThatAreNotBoxesAreRefused) {
    const char* bad[] = {"[1, 2, 3]", "[1, 2, 3, \"4\"]", "[0, 0, -1, 5]", "\"full\"", "{\"pos\": [1]}",
                         "{\"where\": [1, 2]}", "7"};
    for (const char* text : bad) {
        // Both outputs are fresh for each text, so a message left by an earlier case can't satisfy
        // the check for a reason.
        RectTransform r;
        std::string why;
        EXPECT_FALSE(parseRect(nlohmann::json::parse(text), r, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

// Two buttons and what may lie over the first one.
std::string withOver(const std::string& before, const std::string& after) {
    // The pieces are joined as raw JSON: a non-empty before must end with a comma and a non-empty
    // after must start with one. Later siblings lie on top, so before goes beneath the buttons and
    // after over them.
    return "[ " + before + R"({ "name": "a", "rect": [100, 100, 200, 100], "image": {},
                                "button": { "call": "Hit", "arg": "a" } },
               { "name": "b", "rect": [400, 100, 200, 100], "image": {},
                 "button": { "call": "Hit", "arg": "b" } } )" +
           after + " ]";
}

TEST(HitTest, WhatLiesOverAButtonDecidesWhoTakesTheTap) {
    // Left without braces so that each case can add its own components. The box spans x 150 to 250
    // and y 120 to 180 from the top, around the tap at (200, 150).
    const std::string over = R"("name": "cover", "rect": [150, 120, 100, 60])";
    // want is the argument of the button that should act; an empty string means that none does.
    struct Case { const char* what; std::string before, after; const char* want; };
    const Case cases[] = {
        {"nothing", "", "", "a"},
        {"an opaque picture", "", ", {" + over + R"(, "image": {} })", ""},
        {"a clear picture that takes rays", "", ", {" + over + R"(, "image": { "color": "#00000000" } })", ""},
        {"a picture that lets rays through", "", ", {" + over + R"(, "image": { "raycast": false } })", "a"},
        {"a plain text", "", ", {" + over + R"(, "text": { "string": "x" } })", "a"},
        {"a text that takes rays", "", ", {" + over + R"(, "text": { "string": "x", "raycast": true } })", ""},
        {"a hidden picture", "", ", {" + over + R"(, "shown": false, "image": {} })", "a"},
        {"a button of its own", "", ", {" + over + R"(, "image": {}, "button": { "call": "Hit", "arg": "c" } })", "c"},
        {"a switched-off button", "",
         ", {" + over + R"(, "image": {}, "button": { "call": "Hit", "arg": "c", "interactable": false } })", ""},
        {"an earlier sibling (beneath)", "{" + over + R"(, "image": {} }, )", "", "a"},
        {"a picture inside a hidden panel", "",
         R"(, { "name": "panel", "shown": false, "children": [ {)" + over + R"(, "image": {} } ] })", "a"},
    };
    // The cases show that an image takes rays unless told otherwise, whatever its alpha, while a
    // text lets them through unless told otherwise. A switched-off button still blocks what lies
    // under it.
    for (const Case& tc : cases) {
        EngineKit k(withOver(tc.before, tc.after));
        // tapAt counts y down from the top, like the rects, while positions and pointerDown count
        // y up.
        k.tapAt(200, 150);
        std::string got = k.probe().taps.empty() ? "" : k.probe().taps.back();
        EXPECT_EQ(got, tc.want) << "with " << tc.what << " over the button";
        EXPECT_LE(k.probe().taps.size(), 1u);
        k.tapAt(500, 150);  // the other button is never in the way
        // Asserted, because back() on an empty vector is undefined.
        ASSERT_FALSE(k.probe().taps.empty());
        EXPECT_EQ(k.probe().taps.back(), "b") << tc.what;
    }
}

TEST(HitTest, APictureInsideAButtonActsForIt) {
    EngineKit k(R"([ { "name": "a", "rect": [100, 100, 200, 100], "image": { "raycast": false },
                       "button": { "call": "Hit", "arg": "a" },
                       "children": [ { "name": "icon", "rect": [10, 10, 50, 50], "image": {} } ] } ])");
    k.tapAt(135, 135);  // on the icon
    k.tapAt(250, 150);  // on the button's own box, which takes no rays
    // Comparing the whole list proves that exactly one of the two taps counted: the icon passed
    // its hit up to the button, and the button's own picture let the second tap through.
    EXPECT_EQ(k.probe().taps, std::vector<std::string>{"a"});
}

TEST(HitTest, AButtonUnderAHiddenParentNeverActs) {
    EngineKit k(R"([ { "name": "under", "rect": [100, 100, 200, 100], "image": {},
                       "button": { "call": "Hit", "arg": "under" } },
                     { "name": "panel", "shown": false, "children": [
                       { "name": "inner", "children": [
                         { "name": "btn", "rect": [100, 100, 200, 100], "image": {},
                           "button": { "call": "Hit", "arg": "hidden" } } ] } ] } ])");
    k.tapAt(200, 150);
    EXPECT_EQ(k.probe().taps, std::vector<std::string>{"under"});
    // The button's own shown flag is not off; only its grandparent is hidden. anyShown must take
    // the ancestors into account, which sets a hidden match apart from one that is merely covered.
    auto found = findPressable(k.engine(), [](const View& v) { return v.name() == "btn"; });
    EXPECT_EQ(found.button, nullptr);
    EXPECT_FALSE(found.anyShown);

    // Once shown, the later sibling lies over the other button in the same place and takes the
    // tap.
    k.view("panel").setShown(true);
    k.tapAt(200, 150);
    EXPECT_EQ(k.probe().taps.back(), "hidden");

    // Hidden between the press and the release: nothing acts.
    Vec2 p = k.view("btn").position();
    k.engine().pointerDown(p);
    // With an ancestor hidden, the release lands on "under", which was not the one pressed. The
    // count stays at the two earlier taps.
    k.view("inner").setShown(false);
    k.engine().pointerUp(p);
    EXPECT_EQ(k.probe().taps.size(), 2u);
}

TEST(HitTest, PressAndReleaseOnDifferentButtonsDoesNothing) {
    EngineKit k(withOver("", ""));
    // The centres are (200, 986) and (500, 986). The empty point is level with both buttons but in
    // the gap between x 300 and 400.
    Vec2 a = k.view("a").position(), b = k.view("b").position(), empty{320, 1000};
    struct Case { Vec2 down, up; const char* want; };
    const Case cases[] = {{a, b, ""}, {b, a, ""}, {a, empty, ""}, {empty, a, ""}, {a, a, "a"},
                          {a, a + Vec2{90, 40}, "a"}};  // moved, but still on the button
    for (const Case& tc : cases) {
        // All cases share one kit, so the record is cleared each time, and a press left over from
        // one case would show up in the next.
        k.probe().taps.clear();
        k.engine().pointerDown(tc.down);
        k.engine().pointerUp(tc.up);
        std::string got = k.probe().taps.empty() ? "" : k.probe().taps.back();
        EXPECT_EQ(got, tc.want);
        EXPECT_LE(k.probe().taps.size(), 1u);
    }
    // A release with no press before it is no tap either.
    k.probe().taps.clear();
    // The last case pressed and released on this same button, so this also checks that a release
    // ends the press.
    k.engine().pointerUp(a);
    EXPECT_TRUE(k.probe().taps.empty());
}

TEST(HitTest, FindPressableNamesWhatCoversTheButton) {
    // The sheet is fully transparent and reaches to (320, 300), so it covers all of the first
    // button and none of the second.
    EngineKit k(withOver("", R"(, { "name": "sheet", "rect": [0, 0, 320, 300],
                                     "image": { "color": "#00000000" } })"));
    auto found = findPressable(k.engine(), [](const View& v) { return v.name() == "a"; });
    EXPECT_EQ(found.button, nullptr);
    // A match was visible, so the failure comes from the cover, and why has to name both views by
    // their full paths.
    EXPECT_TRUE(found.anyShown);
    EXPECT_NE(found.why.find("/S/main/a is covered by /S/main/sheet"), std::string::npos) << found.why;

    // Partly off the screen: pressed at the centre of the part that shows.
    k.view("sheet").setShown(false);
    // The centre moves from x 200 to 50, so the button spans -50 to 150. The visible part is
    // centred on 75, not on the button's own centre.
    k.view("a").setLocalPosition(k.view("a").localPosition() - Vec2{150, 0});
    found = findPressable(k.engine(), [](const View& v) { return v.name() == "a"; });
    ASSERT_NE(found.button, nullptr);
    EXPECT_NEAR(found.at.x, 75, 1e-3);  // x from 0 to 150 shows
    // Pressing at the reported point must really reach the button, so the search and the real hit
    // test have to agree.
    pressAt(k.engine(), found.at);
    EXPECT_EQ(k.probe().taps, std::vector<std::string>{"a"});
}

}  // namespace
