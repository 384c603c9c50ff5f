// Keyboard play in the engine: the focus order, which buttons it reaches, the way back to the
// button that opened a window, the press, the ring, and commands handed to controllers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "platform/ButtonPress.h"
#include "platform/DrawList.h"

using namespace mz;
using mz::test::EngineKit;

namespace {

// Plays small scenes by keyboard: grid() lays out five buttons as JSON, EngineKit runs them, and
// cycle() repeats a focus command and collects where the focus lands. The results are read from
// focusText(), the probe's list of taps and the draw list. In the focus tests each setShown is
// followed by a frame before the focus is looked at, since that is when the engine reacts to the
// change. The last test covers commands that go to controllers instead.
const Command kNext{CommandKind::FocusNext}, kPrevious{CommandKind::FocusPrevious}, kPress{CommandKind::Press};

// Builds one button whose name is also its tap argument, so a result names the button. extra is
// added after the usual members and may repeat one, such as "rect" or "button"; the tests rely on
// the later value winning.
std::string button(const std::string& name, int x, int y, int w, int h, const std::string& extra = "") {
    return R"({ "name": ")" + name + R"(", "rect": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " +
           std::to_string(w) + ", " + std::to_string(h) + R"(], "image": {}, "button": { "call": "Hit", "arg": ")" +
           name + R"(" })" + extra + " }";
}

// One row of three at slightly different heights, then two rows below; written out of order.
std::string grid(const std::string& extraB = "", const std::string& after = "") {
    // The top row tells row grouping from plain sorting. By top edge the order would be b (90), c
    // (95), a (120), but their heights overlap, so they count as one row and go left to right as
    // a, b, c. What is passed as after comes last and so lies over the buttons.
    return "[ " + button("e", 300, 800, 100, 100) + ", " + button("c", 400, 95, 100, 60) + ", " +
           button("a", 50, 120, 100, 40) + ", " + button("d", 50, 400, 100, 100) + ", " +
           button("b", 250, 90, 100, 80, extraB) + after + " ]";
}

// The focus after each of `n` Tabs, by the arg each focused button passes.
std::vector<std::string> cycle(EngineKit& k, int n, const Command& c = kNext) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        k.engine().command(c);
        std::string f = k.engine().focusText();
        // The text reads like "Probe Hit a", so the part after the last space is the argument. No
        // focus is recorded as an empty name.
        out.push_back(f.empty() ? "" : f.substr(f.rfind(' ') + 1));
    }
    return out;
}

using Names = std::vector<std::string>;

TEST(KeyFocus, TabGoesTopToBottomAndLeftToRightAndWraps) {
    EngineKit k(grid());
    EXPECT_EQ(k.engine().focusText(), "");
    // Five buttons and six Tabs, so the last one shows the wrap. The backward steps below go on
    // from a, wrapping to e and then reaching d.
    EXPECT_EQ(cycle(k, 6), (Names{"a", "b", "c", "d", "e", "a"}));
    EXPECT_EQ(cycle(k, 2, kPrevious), (Names{"e", "d"}));
    EXPECT_EQ(k.engine().focusText(), "Probe Hit d") << "the words of a script's tap";

    EngineKit fresh(grid());
    EXPECT_EQ(cycle(fresh, 1, kPrevious), (Names{"e"})) << "Shift+Tab with no focus starts at the end";
}

TEST(KeyFocus, OnlyButtonsATapCouldReachTakeTheFocus) {
    // Spans 240 to 360 across and 80 to 180 down, which covers all of b (250 to 350, 90 to 170)
    // and leaves a and c free.
    const std::string cover = R"(, { "name": "cover", "rect": [240, 80, 120, 100], "image": {} })";
    struct Case {
        const char* what;
        std::string extraB, after;
        bool reached;
    };
    const Case cases[] = {
        {"as it is", "", "", true},
        {"hidden", R"(, "shown": false)", "", false},
        {"switched off", R"(, "button": { "call": "Hit", "arg": "b", "interactable": false })", "", false},
        {"under a picture", "", cover, false},
        {"under a picture that lets taps through", "",
         R"(, { "name": "cover", "rect": [240, 80, 120, 100], "image": { "raycast": false } })", true},
        {"off the canvas", R"(, "rect": [900, 90, 100, 80])", "", false},
    };
    for (const Case& tc : cases) {
        EngineKit k(grid(tc.extraB, tc.after));
        Names got = cycle(k, 5);
        // Without b only four buttons remain, so the fifth Tab is already back on a.
        Names want = tc.reached ? Names{"a", "b", "c", "d", "e"} : Names{"a", "c", "d", "e", "a"};
        EXPECT_EQ(got, want) << "b " << tc.what;
    }
}

// A panel over the whole canvas, with a dim that takes taps and a close button of its own.
const std::string kPanel = R"(, { "name": "panel", "shown": false, "rect": "fill", "children": [
        { "name": "dim", "rect": "fill", "image": { "color": "#00000080" } },
        { "name": "close", "rect": [500, 300, 80, 80], "image": {}, "button": { "call": "Hit", "arg": "close" } },
        { "name": "inner", "shown": false, "rect": "fill", "children": [
          { "name": "dim2", "rect": "fill", "image": { "color": "#00000080" } },
          { "name": "close2", "rect": [100, 600, 80, 80], "image": {}, "button": { "call": "Hit", "arg": "close2" } } ] } ] })";

TEST(KeyFocus, AClosedWindowGivesTheFocusBackToItsOpener) {
    EngineKit k(grid("", kPanel));
    cycle(k, 2);  // on b
    k.view("panel").setShown(true);
    k.frames(1);
    EXPECT_EQ(k.engine().focusText(), "") << "b is covered; nothing in the window is chosen for the player";
    EXPECT_EQ(cycle(k, 2), (Names{"close", "close"})) << "only the window's own button";
    k.view("inner").setShown(true);  // a window over the window
    k.frames(1);
    EXPECT_EQ(cycle(k, 1), (Names{"close2"}));
    // The windows close in reverse order, and each gives the focus back to the button it had
    // covered: first close, then b. One remembered button would not be enough for this.
    k.view("inner").setShown(false);
    k.frames(1);
    EXPECT_EQ(k.engine().focusText(), "Probe Hit close");
    k.view("panel").setShown(false);
    k.frames(1);
    EXPECT_EQ(k.engine().focusText(), "Probe Hit b");
    EXPECT_EQ(cycle(k, 1), (Names{"c"}));
}

TEST(KeyFocus, AFocusedButtonThatGoesHandsOnToWhatFollowsIt) {
    EngineKit k(grid());
    cycle(k, 2);  // on b
    k.view("b").setShown(false);
    k.frames(1);
    EXPECT_EQ(k.engine().focusText(), "");
    // The place of the vanished button is kept although nothing is focused, so Tab goes on to c
    // and does not start over at a.
    EXPECT_EQ(cycle(k, 1), (Names{"c"}));
    cycle(k, 1);  // on d
    k.view("d").setShown(false);
    k.frames(1);
    EXPECT_EQ(cycle(k, 1, kPrevious), (Names{"c"}));
    k.view("d").setShown(true);
    k.frames(1);
    EXPECT_EQ(k.engine().focusText(), "Probe Hit c") << "a hidden button is not a covered one: no way back";
}

TEST(KeyFocus, PressTapsTheFocusedButtonAndATapPutsTheKeysAway) {
    EngineKit k(grid());
    // The false result tells the caller that the press was not used.
    EXPECT_FALSE(k.engine().command(kPress)) << "nothing focused";
    EXPECT_TRUE(k.probe().taps.empty());
    cycle(k, 4);  // on d
    EXPECT_TRUE(k.engine().command(kPress));
    EXPECT_TRUE(k.engine().command(kPress));
    EXPECT_EQ(k.probe().taps, (Names{"d", "d"})) << "the focus stays on a button that stays";
    // Inside e, which spans 300 to 400 across and 800 to 900 down.
    k.tapAt(350, 850);
    EXPECT_EQ(k.probe().taps.back(), "e");
    EXPECT_EQ(k.engine().focusText(), "") << "a pointer tap ends keyboard focus";
    EXPECT_EQ(cycle(k, 1), (Names{"a"}));
}

// The draw list's items as upright canvas boxes.
std::vector<Box> drawnBoxes(const View& root) {
    DrawList list;
    list.addTree(root, [](const std::string&, int&, int&) { return false; });
    std::vector<Box> out;
    for (const DrawItem& it : list.items()) {
        // Two opposite corners are enough while items are only moved, scaled or flipped. A flip
        // swaps the corners, hence the min and abs below; a slanted item would get a wrong box.
        Vec2 p = it.m.apply({it.box.x, it.box.y}), q = it.m.apply({it.box.x + it.box.w, it.box.y + it.box.h});
        out.push_back({std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)});
    }
    return out;
}

TEST(KeyFocus, TheRingIsDrawnLastAroundTheFocusedButton) {
    EngineKit k(grid("", kPanel));
    // Counted before anything is focused. As the ring is drawn last, the items from this index on
    // belong to it.
    const std::size_t before = drawnBoxes(k.scene().root()).size();
    cycle(k, 4);  // on d: [50, 400, 100, 100] from the top of a 1136 canvas
    auto boxes = drawnBoxes(k.scene().root());
    ASSERT_GT(boxes.size(), before);
    // Canvas y runs upwards while the scene's rect counts from the top, so the lower edge of d is
    // 1136 - (400 + 100) = 636.
    const Box d{50, 1136 - 500, 100, 100};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::size_t i = before; i < boxes.size(); ++i) {
        x0 = std::min(x0, boxes[i].x);
        y0 = std::min(y0, boxes[i].y);
        x1 = std::max(x1, boxes[i].x + boxes[i].w);
        y1 = std::max(y1, boxes[i].y + boxes[i].h);
    }
    EXPECT_LT(x0, d.x);
    EXPECT_LT(y0, d.y);
    EXPECT_GT(x1, d.x + d.w);
    EXPECT_GT(y1, d.y + d.h);
    EXPECT_LT(d.x - x0, KeyFocus::kRingWidth * 2) << "close around the button";
    // The ring lets taps through, and goes when a window covers the button.
    k.tapAt(100, 402);  // under the ring's inner edge, on d
    EXPECT_EQ(k.probe().taps, (Names{"d"}));
    // The tap put the focus away, so four Tabs from the start reach d again.
    cycle(k, 4);
    k.view("panel").setShown(true);
    k.frames(1);
    // The ring's view stays in the tree when its button is covered and is only switched off, so it
    // must be found and inactive.
    View* ring = k.scene().root().find("keyFocus");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->activeInHierarchy());
}

TEST(KeyFocus, ANewSceneStartsWithoutFocus) {
    EngineKit k(grid());
    cycle(k, 3);
    k.writeScene("S", grid());
    ASSERT_TRUE(k.engine().loadScene("S"));
    k.frames(1);
    EXPECT_EQ(k.engine().focusText(), "");
    // The ring belongs to the scene it was made in; the new scene has none until something is
    // focused.
    EXPECT_EQ(k.scene().root().find("keyFocus"), nullptr);
    EXPECT_EQ(cycle(k, 1), (Names{"a"}));
}

TEST(Commands, GoToShownControllersUntilOneTakesThem) {
    EngineKit k(grid());
    std::vector<CommandKind> got;
    // Records each command that arrives but takes only Escape, so the result of command() can be
    // compared with what the controller answered.
    k.probe().onCommand = [&](mz::test::Probe&, const Command& c) {
        got.push_back(c.kind);
        return c.kind == CommandKind::Escape;
    };
    k.frames(1);
    EXPECT_FALSE(k.engine().command({CommandKind::Left}));
    EXPECT_TRUE(k.engine().command({CommandKind::Escape}));
    EXPECT_TRUE(k.engine().command(kNext)) << "the focus moves are the engine's own";
    EXPECT_EQ(got, (std::vector<CommandKind>{CommandKind::Left, CommandKind::Escape}));
    // Hides the view the controller sits on. The list must stay at two entries, which shows the
    // command was not even offered.
    k.view("main").setShown(false);
    EXPECT_FALSE(k.engine().command({CommandKind::Escape})) << "a hidden controller hears no keys";
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
