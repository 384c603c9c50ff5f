// Bedroom walls G and H: the paper screen and its own stored record, and the scene wiring
// the rooms rely on.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <random>

#include "GameTestKit.h"
#include "RoomSceneKit.h"
#include "data/Const.h"
#include "platform/ButtonPress.h"
#include "platform/Prefs.h"
#include "platform/View.h"
#include "rooms/g/RoomMgr_G.h"
#include "rooms/g/RoomMgr_G_2.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::GameScenes;
using mz::test::RoomEdit;
using mz::test::tapRoom;

namespace {

const std::vector<int> kTearable{0, 1, 2, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19};
const std::vector<int> kTinted{3, 5, 10, 16};

std::vector<std::string> tearSounds(GameKit& k) {
    std::vector<std::string> out;
    for (auto& e : k.soundLog())
        if (e.rfind("play GAME_SYOUJI", 0) == 0) out.push_back(e.substr(5));
    return out;
}

std::string record(const std::vector<int>& torn) {
    std::string s;
    for (int i = 0; i < 20; ++i) {
        if (i) s += ',';
        s += std::count(torn.begin(), torn.end(), i) ? '1' : '0';
    }
    return s;
}

bool shown(View* v) { return v && v->activeInHierarchy(); }

// ---------------------------------------------------------------- tearing the panes

class rooms_gh_TearOrder : public ::testing::TestWithParam<unsigned> {};

// Tears 1 to 10 sound light, 11 to 15 stronger, the sixteenth loudest, in whatever order
// the panes go; the record follows each tear.
TEST_P(rooms_gh_TearOrder, TheSoundFollowsTheCountNotThePane) {
    std::vector<int> order = kTearable;
    if (GetParam() == 1) std::reverse(order.begin(), order.end());
    else if (GetParam() > 1) std::shuffle(order.begin(), order.end(), std::mt19937(GetParam()));

    GameKit k;
    k.start();
    k.settle();
    k.mgr().PushRoomBtn("G_2");
    auto* g2 = dynamic_cast<RoomMgr_G_2*>(k.mgr().room("G_2"));
    ASSERT_NE(g2, nullptr);

    std::vector<int> torn;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::string key = std::to_string(order[n]);
        k.app().audio().clearLog();
        ASSERT_TRUE(tapRoom(k, "G_2", "pushEvent", key)) << "pane " << key;
        torn.push_back(order[n]);
        const char* want = n < 10 ? "GAME_SYOUJI1" : n < 15 ? "GAME_SYOUJI2" : "GAME_SYOUJI3";
        EXPECT_EQ(tearSounds(k), std::vector<std::string>{want}) << "tear " << n + 1 << ", pane " << key;
        EXPECT_EQ(k.pref(Const::KEY_SHOUJI), record(torn)) << "tear " << n + 1;
        EXPECT_FALSE(shown(g2->shoujiImgs[std::size_t(order[n])]));
        EXPECT_FALSE(tapRoom(k, "G_2", "pushEvent", key)) << "a torn pane still takes taps";
        // The handler itself refuses a second tear (a press already on its way, a key).
        k.app().audio().clearLog();
        g2->pushEvent(key);
        EXPECT_TRUE(tearSounds(k).empty()) << "pane " << key << " torn twice";
    }
    EXPECT_EQ(g2->shoujiCount, 16);

    // All sixteen gone: only the tinted panes answer, and they change nothing.
    for (int p : kTinted) {
        k.app().audio().clearLog();
        ASSERT_TRUE(tapRoom(k, "G_2", "pushEvent", std::to_string(p)));
        EXPECT_EQ(inside(k.mgr()).messageText->textString(), "ここは破れなそうだ");
        EXPECT_TRUE(tearSounds(k).empty());
    }
    EXPECT_EQ(k.pref(Const::KEY_SHOUJI), "1,1,1,0,1,0,1,1,1,1,0,1,1,1,1,1,0,1,1,1");
}

INSTANTIATE_TEST_SUITE_P(Orders, rooms_gh_TearOrder, ::testing::Values(0u, 1u, 7u, 42u, 2024u),
                         [](const ::testing::TestParamInfo<unsigned>& p) { return "seed_" + std::to_string(p.param); });

struct ResumeCase {
    int tornBefore;  // panes already torn in the stored record, from the first tearable one
    const char* nextSound;
};
void PrintTo(const ResumeCase& r, std::ostream* os) { *os << r.tornBefore << " torn before"; }

class rooms_gh_TearResume : public ::testing::TestWithParam<ResumeCase> {};

// The count is rebuilt from the record on entry, so the sounds go on where a saved game
// left them.
TEST_P(rooms_gh_TearResume, TheCountComesFromTheRecord) {
    GameKit k;
    k.start();
    k.settle();
    std::vector<int> torn(kTearable.begin(), kTearable.begin() + GetParam().tornBefore);
    k.prefs().setString(Const::KEY_SHOUJI, record(torn));
    k.mgr().PushRoomBtn("G_2");
    k.app().audio().clearLog();
    ASSERT_TRUE(tapRoom(k, "G_2", "pushEvent", std::to_string(kTearable.back())));
    EXPECT_EQ(tearSounds(k), std::vector<std::string>{GetParam().nextSound});
}

INSTANTIATE_TEST_SUITE_P(Counts, rooms_gh_TearResume,
                         ::testing::Values(ResumeCase{0, "GAME_SYOUJI1"}, ResumeCase{9, "GAME_SYOUJI1"},
                                           ResumeCase{10, "GAME_SYOUJI2"}, ResumeCase{14, "GAME_SYOUJI2"},
                                           ResumeCase{15, "GAME_SYOUJI3"}),
                         [](const ::testing::TestParamInfo<ResumeCase>& p) {
                             return "torn_" + std::to_string(p.param.tornBefore);
                         });

// ---------------------------------------------------------------- the stored record

struct DamagedCase {
    const char* what;
    const char* stored;  // nullptr: stored as a number instead of a text
};
void PrintTo(const DamagedCase& r, std::ostream* os) { *os << r.what; }

class rooms_gh_DamagedRecord : public ::testing::TestWithParam<DamagedCase> {};

// A record the game never writes reads as the intact screen; nothing else is lost, and the
// next tear writes a well-formed record again.
TEST_P(rooms_gh_DamagedRecord, ReadsAsAnIntactScreen) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET);
    m.PushRootBtn(5);
    if (GetParam().stored) k.prefs().setString(Const::KEY_SHOUJI, GetParam().stored);
    else k.prefs().setInt(Const::KEY_SHOUJI, 1);
    const std::string item = k.pref(Const::KEY_ITEM), having = k.pref(Const::KEY_HAVING);

    m.PushRoomBtn("G");
    auto* g = dynamic_cast<RoomMgr_G*>(m.room("G"));
    for (int p : kTearable) EXPECT_TRUE(shown(g->shoujiImgs[std::size_t(p)])) << "G, pane " << p;
    m.PushRoomBtn("G_2");
    auto* g2 = dynamic_cast<RoomMgr_G_2*>(m.room("G_2"));
    for (int p : kTearable) {
        EXPECT_TRUE(shown(g2->shoujiImgs[std::size_t(p)])) << "G_2, pane " << p;
        EXPECT_TRUE(shown(g2->shoujiBtns[std::size_t(p)])) << "G_2, pane " << p;
    }
    for (int p : kTinted) EXPECT_TRUE(shown(g2->shoujiBtns[std::size_t(p)])) << "tinted pane " << p;
    EXPECT_EQ(g2->shoujiCount, 0);
    EXPECT_EQ(g2->shoujiArray, std::vector<int>(20, 0));

    ASSERT_TRUE(tapRoom(k, "G_2", "pushEvent", "7"));
    EXPECT_EQ(k.pref(Const::KEY_SHOUJI), record({7}));
    EXPECT_EQ(k.pref(Const::KEY_ITEM), item);
    EXPECT_EQ(k.pref(Const::KEY_HAVING), having);
}

INSTANTIATE_TEST_SUITE_P(
    Records, rooms_gh_DamagedRecord,
    ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"one field", "1"},
                      DamagedCase{"nineteen fields", "1,1,1,0,1,0,1,1,1,1,0,1,1,1,1,1,0,1,1"},
                      DamagedCase{"twenty-one fields", "1,1,1,0,1,0,1,1,1,1,0,1,1,1,1,1,0,1,1,1,1"},
                      DamagedCase{"a letter", "1,1,x,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      DamagedCase{"an empty field", "1,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      DamagedCase{"a space", "1, 1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      DamagedCase{"a fraction", "1.0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      DamagedCase{"a trailing comma", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
                      DamagedCase{"a huge number", "99999999999999999999,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      DamagedCase{"stored as a number", nullptr}),
    [](const ::testing::TestParamInfo<DamagedCase>& p) {
        std::string n = p.param.what;
        std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return n;
    });

// A 1 over a tinted pane cannot come from a tear: the pane keeps its button and its
// message, and the sound count does not take it in.
TEST(rooms_gh_ShoujiRecord, ATornMarkOnATintedPaneIsIgnored) {
    GameKit k;
    k.start();
    k.settle();
    k.prefs().setString(Const::KEY_SHOUJI, "1,0,0,1,0,1,0,0,0,0,1,0,0,0,0,0,1,0,0,0");
    k.mgr().PushRoomBtn("G_2");
    auto* g2 = dynamic_cast<RoomMgr_G_2*>(k.mgr().room("G_2"));
    EXPECT_EQ(g2->shoujiCount, 1);
    for (int p : kTinted) {
        ASSERT_TRUE(tapRoom(k, "G_2", "pushEvent", std::to_string(p))) << "tinted pane " << p;
        EXPECT_EQ(inside(k.mgr()).messageText->textString(), "ここは破れなそうだ");
    }
    EXPECT_FALSE(shown(g2->shoujiImgs[0]));
    ASSERT_TRUE(tapRoom(k, "G_2", "pushEvent", "1"));
    EXPECT_EQ(k.pref(Const::KEY_SHOUJI), record({0, 1}));
}

// Keys that no button sends change nothing.
TEST(rooms_gh_ShoujiRecord, KeysOutsideTheScreenAreIgnored) {
    GameKit k;
    k.start();
    k.settle();
    k.mgr().PushRoomBtn("G_2");
    auto* g2 = k.mgr().room("G_2");
    k.app().audio().clearLog();
    for (const char* key : {"", "20", "-1", "x", "1x", "999999999999", " 1"}) g2->pushEvent(key);
    EXPECT_TRUE(tearSounds(k).empty());
    EXPECT_EQ(k.pref(Const::KEY_SHOUJI), "<absent>");
    EXPECT_EQ(inside(k.mgr()).messageText->textString(), "");
}

// ---------------------------------------------------------------- the scene wiring the rooms rely on

class rooms_gh_Wiring : public ::testing::TestWithParam<RoomEdit> {};

// Scene data that would leave a pane untearable, a futon or geta visible behind a shut door
// or a lock without its answer is refused by the scene check.
TEST_P(rooms_gh_Wiring, ABrokenViewIsRefusedByTheSceneCheck) {
    GameScenes scenes;
    std::string errors;
    ASSERT_EQ(scenes.check(errors), 0) << errors;
    expectRefused(scenes, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Views, rooms_gh_Wiring,
    ::testing::Values(
        RoomEdit{"G_2.json", R"("name": "shoujiImgs[7]")", R"("name": "pane7")",
                   "pane 7 can be torn and needs its picture"},
        RoomEdit{"G_2.json", R"("name": "shoujiBtns[10]", "rect": [324, 310, 97, 80],)",
                   R"("name": "shoujiBtns[10]", "rect": [324, 310, 97, 80], "shown": false,)",
                   "the button of a pane that never tears must be shown"},
        RoomEdit{"G.json", R"("name": "shoujiImgs[19]")", R"("name": "shoujiImgs[20]")",
                   "has at most 20 entries"},
        // the futon or the geta taken out of the picture of their open side
        RoomEdit{"G_1.json", "\"children\": [\n     { \"name\": \"futonImg\"",
                   "\"children\": [] },\n  { \"name\": \"holder\", \"children\": [\n     { \"name\": \"futonImg\"",
                   "room.pickups.0.picture: must sit inside leftImg"},
        RoomEdit{"H_2.json", "\"children\": [\n     { \"name\": \"getaImg\"",
                   "\"children\": [] },\n  { \"name\": \"holder\", \"children\": [\n     { \"name\": \"getaImg\"",
                   "room.pickups.0.picture: must sit inside doorImg"},
        // seven values: the answer's 7 cannot be set
        RoomEdit{"H_2_1.json",
                   R"("rooms/h/H_2_1/digit_6", "rooms/h/H_2_1/digit_7", "rooms/h/H_2_1/digit_8", "rooms/h/H_2_1/digit_9")",
                   R"("rooms/h/H_2_1/digit_6")", "inputSps: needs more than 7 values"}),
    [](const ::testing::TestParamInfo<RoomEdit>& p) { return "case_" + std::to_string(p.index); });

}  // namespace
