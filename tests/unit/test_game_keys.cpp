// The game scene's keys: each presses the button a tap would, Escape closes the front window
// first, and keyboard play reaches the buttons of the front window only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTestKit.h"
#include "data/Const.h"
#include "platform/Command.h"

using namespace mz;
using mz::test::GameKit;

namespace {

// The game started in room A, recording the buttons that key presses reach.
struct KeyedGame {
    // The hook set here captures this and writes into pressed, so a KeyedGame has to stay where it
    // was built: after a copy or a move the hook would still write to the old object.
    KeyedGame() {
        k.start();
        k.settle();
        // A press is recorded as handler, blank, argument, for example "PushRootBtn 1", and the
        // tests compare against that exact text. The hook reads v->button() without a null test,
        // so it relies on being handed views that have a button.
        k.engine().onButton = [this](View* v) {
            const ButtonComp& b = *v->button();
            pressed.push_back(b.handler + " " + b.arg.text());
        };
    }
    // The result is passed on from the engine; the tests read true as "the key did something". The
    // item number matters for CommandKind::Item and stays 0 for the other kinds.
    bool key(CommandKind kind, int item = 0) { return k.engine().command({kind, item}); }
    // A name that is not in the scene throws here with the name in the text, instead of giving the
    // caller a null pointer to follow.
    View& view(const std::string& name) {
        View* v = k.engine().scene()->root().find(name);
        if (!v) throw std::runtime_error("no element " + name);
        return *v;
    }
    GameKit k;
    std::vector<std::string> pressed;
};

TEST(GameKeys, EachKeyPressesTheButtonItStandsFor) {
    struct Case {
        const char* room;  // where the key is pressed
        CommandKind kind;
        int item;
        const char* want;  // the button pressed, "" for none
    };
    // Item numbers 0 and 5 are the two ends of the bar; 6 and -1 lie just outside it and must
    // press nothing.
    const Case cases[] = {
        {"A", CommandKind::Left, 0, "PushRootBtn 1"},
        {"A", CommandKind::Right, 0, "PushRootBtn 3"},
        {"A", CommandKind::Back, 0, ""},  // a wall has no way back
        {"A_1", CommandKind::Back, 0, "PushRootBtn 2"},
        {"A", CommandKind::Escape, 0, "PushRootBtn 4"},  // no window open: the settings
        {"A", CommandKind::Item, 0, "PushItemBtn 0"},
        {"A", CommandKind::Item, 5, "PushItemBtn 5"},
        {"A", CommandKind::Item, 6, ""},
        {"A", CommandKind::Item, -1, ""},
    };
    // A new game for each case keeps one key's effect, such as the settings window that Escape
    // opens, out of the next case.
    for (const Case& c : cases) {
        KeyedGame g;
        if (std::string(c.room) != "A") {
            g.k.mgr().PushRoomBtn(c.room);
            g.k.seconds(1);
        }
        // Whatever was recorded on the way to the room is dropped, so the comparison below sees
        // the key alone.
        g.pressed.clear();
        std::string what = std::string(c.room) + " " + std::to_string(int(c.kind)) + " " + std::to_string(c.item);
        // *c.want is the first character of the text: for "" it is 0, so the command must return
        // false, and for "PushRootBtn 1" it is 'P', so it must return true.
        EXPECT_EQ(g.key(c.kind, c.item), *c.want != 0) << what;
        // Comparing the whole list also catches a key that presses a second button.
        EXPECT_EQ(g.pressed, *c.want ? std::vector<std::string>{c.want} : std::vector<std::string>{}) << what;
    }
}

TEST(GameKeys, EscapeClosesTheFrontWindowFirst) {
    KeyedGame g;
    // Both windows are shown directly, so that they are open at the same time and the order of
    // closing can be seen.
    g.view("hintWindow").setShown(true);
    g.view("settingWindow").setShown(true);
    EXPECT_FALSE(g.key(CommandKind::Left)) << "the arrows under a window are out of reach";
    ASSERT_TRUE(g.key(CommandKind::Escape));
    ASSERT_TRUE(g.key(CommandKind::Escape));
    // The list holds the two closing presses alone, which also shows that the refused Left key
    // recorded nothing.
    EXPECT_EQ(g.pressed, (std::vector<std::string>{"PushRootBtn 6", "PushRootBtn 11"}))
        << "the settings lie over the hint window";
    EXPECT_FALSE(g.view("hintWindow").activeInHierarchy());
    EXPECT_FALSE(g.view("settingWindow").activeInHierarchy());
}

TEST(GameKeys, EscapeClosesEachWindow) {
    struct Case {
        const char* window;
        const char* close;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each gets the manager of its own new game.
        void (*open)(GameMgr&);
    };
    const Case cases[] = {
        {"itemDetailWindow", "PushRootBtn 5", [](GameMgr& m) { m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET); }},
        {"settingWindow", "PushRootBtn 6", [](GameMgr& m) { m.PushRootBtn(4); }},
        {"hintWindow", "PushRootBtn 11", [](GameMgr& m) { m.showHint("ヒントの文"); }},
        {"movieWindow", "PushRootBtn 13", [](GameMgr& m) { m.showHintSp("秘密", Const::HINT_A_3); }},
    };
    for (const Case& c : cases) {
        KeyedGame g;
        c.open(g.k.mgr());
        g.k.frames(1);
        // The window must be seen open first, or the closing check at the end would pass without
        // any key having worked.
        ASSERT_TRUE(g.view(c.window).activeInHierarchy()) << c.window;
        g.pressed.clear();
        EXPECT_TRUE(g.key(CommandKind::Escape)) << c.window;
        EXPECT_EQ(g.pressed, std::vector<std::string>{c.close}) << c.window;
        EXPECT_FALSE(g.view(c.window).activeInHierarchy()) << c.window;
    }
}

// Escape must close the offer by refusing it: no video is counted and the hint's entry stays 0.
TEST(GameKeys, EscapeOnTheVideoOfferLeavesTheHintLocked) {
    KeyedGame g;
    g.k.mgr().showHintSp("秘密", Const::HINT_A_3);
    ASSERT_TRUE(g.key(CommandKind::Escape));
    EXPECT_EQ(g.k.app().ads().videosShown, 0);
    EXPECT_EQ(inside(g.k.mgr()).hintDic[Const::HINT_A_3], 0);
}

TEST(KeyboardPlay, TheFocusStaysInTheFrontWindowAndComesBackToTheGear) {
    KeyedGame g;
    auto focus = [&] { return g.k.engine().focusText(); };
    // Steps the focus until it reaches the wanted button, and takes no step if it is already
    // there. The limit of 40 turns an unreachable button into a failed assertion instead of an
    // endless loop.
    auto tabTo = [&](const std::string& want) {
        for (int i = 0; i < 40 && focus() != want; ++i) g.key(CommandKind::FocusNext);
        return focus() == want;
    };
    // Round the room: every button once, then the first again.
    std::vector<std::string> round;
    // The round ends when the first button has the focus again, before it is stored a second time,
    // so round.back() is the last button before the wrap.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(g.key(CommandKind::FocusNext));
        if (!round.empty() && focus() == round.front()) break;
        round.push_back(focus());
    }
    ASSERT_FALSE(round.empty());
    EXPECT_EQ(round.front(), "GameMgr PushRootBtn 4") << "the gear is the top-most";
    for (const char* want : {"GameMgr PushRootBtn 1", "GameMgr PushRootBtn 3", "GameMgr PushItemBtn 5"})
        EXPECT_NE(std::find(round.begin(), round.end(), want), round.end()) << want;
    EXPECT_EQ(round.back(), "GameMgr PushItemBtn 5") << "the last slot ends the round";

    // Into the settings by the keyboard; inside, never a button of the room under the dim.
    ASSERT_TRUE(tabTo("GameMgr PushRootBtn 4"));
    ASSERT_TRUE(g.key(CommandKind::Press));
    ASSERT_TRUE(g.view("settingWindow").activeInHierarchy());
    // Opening the window leaves nothing focused; the first FocusNext below then has to land inside
    // the window.
    EXPECT_EQ(focus(), "");
    // Two steps more than the room's whole round, so a focus order that still ran through the room
    // would meet one of the forbidden buttons.
    for (std::size_t i = 0; i < round.size() + 2; ++i) {
        ASSERT_TRUE(g.key(CommandKind::FocusNext));
        EXPECT_EQ(focus().find("PushRoomBtn"), std::string::npos) << focus();
        EXPECT_NE(focus(), "GameMgr PushRootBtn 1");
        EXPECT_NE(focus(), "GameMgr PushRootBtn 4");
    }
    ASSERT_TRUE(tabTo("GameMgr PushRootBtn 6"));
    ASSERT_TRUE(g.key(CommandKind::Press));
    EXPECT_FALSE(g.view("settingWindow").activeInHierarchy());
    EXPECT_EQ(focus(), "GameMgr PushRootBtn 4") << "back on the button that opened it";
}

}  // namespace
