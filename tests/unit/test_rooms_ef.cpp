// Bedroom walls E and F: the safe's switch lock and the lock state across scenes, what the nesting
// of pictures keeps out of reach, the hint tables, and the scene checks of these views.
#include <gtest/gtest.h>

#include <ostream>


#include <nlohmann/json.hpp>

#include "GameTestKit.h"
#include "RoomSceneKit.h"
#include "data/Const.h"
#include "platform/ButtonPress.h"
#include "platform/View.h"
#include "rooms/e/RoomMgr_E_1_1.h"
#include "rooms/common/CodeLockRoom.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::GameScenes;
using mz::test::testName;

namespace {

// The shown button wired to `handler` of `target` with `arg` that a player's tap reaches.
ButtonSearch findButton(GameKit& k, const Controller* target, const std::string& handler, const std::string& arg) {
    return findPressable(k.engine(), [&](const View& b) {
        auto& bc = *b.button();
        return bc.target == target && bc.handler == handler && bc.arg.text() == arg;
    });
}

bool reachable(GameKit& k, const std::string& room, const std::string& handler, const std::string& arg) {
    const Controller* target = room == "GameMgr" ? static_cast<Controller*>(&k.mgr()) : k.mgr().room(room);
    return findButton(k, target, handler, arg).button != nullptr;
}

// Presses it, as a player would; false when there is none to press.
View* element(GameKit& k, const std::string& room, const std::string& name) {
    return k.mgr().room(room)->view()->find(name);
}

// ---------------------------------------------------------------- the two locks

struct LockCase {
    const char* taps;  // one character per tap: the switch or wheel key
    int opensAt;       // index of the tap that opens it, -1 for never
};
void PrintTo(const LockCase& r, std::ostream* os) { *os << "taps " << r.taps; }

// Plays the taps through the view's own buttons; after the opening no button may take one.
// Returns the index of the opening tap, or -1.
int playLock(GameKit& k, const std::string& room, const std::string& taps) {
    int opened = -1;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        k.app().audio().clearLog();
        bool pressed = tapRoom(k, room, "pushEvent", std::string(1, taps[i]));
        if (opened >= 0) {
            EXPECT_FALSE(pressed) << "tap " << i << " was taken after the lock opened";
            continue;
        }
        EXPECT_TRUE(pressed) << "tap " << i;
        if (k.logged("play GAME_CORRECT")) {
            opened = int(i);
            EXPECT_FALSE(k.logged("play GAME_CHANGE"));
        } else {
            EXPECT_TRUE(k.logged("play GAME_CHANGE")) << "tap " << i;
        }
    }
    return opened;
}

class rooms_ef_SafeLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(rooms_ef_SafeLock, OpensOnTheTapThatCompletesThePattern) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("E_1_1");
    auto* lock = dynamic_cast<RoomMgr_E_1_1*>(m.room("E_1_1"));
    ASSERT_NE(lock, nullptr);
    int opened = playLock(k, "E_1_1", GetParam().taps);
    EXPECT_EQ(opened, GetParam().opensAt);
    if (opened >= 0) {
        EXPECT_EQ(lock->switches(), (std::vector<int>{0, 1, 1, 0, 1, 0, 1, 0, 0, 1}));
    }
    // Each mark shows exactly while its switch is on.
    for (int s = 0; s < RoomMgr_E_1_1::SWITCH_COUNT; ++s)
        EXPECT_EQ(lock->inputImgs[std::size_t(s)]->shown(), lock->switches()[std::size_t(s)] == 1) << "switch " << s;
    EXPECT_EQ(inside(m).flgDic[Const::DATA_INPUT_KINKO], opened >= 0 ? 1 : 0);
    k.seconds(1.1);
    EXPECT_EQ(m.currentRoomKey(), opened >= 0 ? "E_1" : "E_1_1");
    EXPECT_EQ(k.logged("play GAME_KINKO_OPEN"), opened >= 0);
    EXPECT_TRUE(m.getSousaFlg());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, rooms_ef_SafeLock,
    ::testing::Values(LockCase{"12469", 4}, LockCase{"96421", 4}, LockCase{"46912", 4},
                      LockCase{"1246", -1},
                      // a wrong switch on stops it; turning it off again opens
                      LockCase{"3124693", 6}, LockCase{"012469" "0", 6},
                      // a right switch off and on again
                      LockCase{"1246" "66" "9", 6}, LockCase{"11" "2469" "1", 6},
                      // every switch on, then the five wrong ones off
                      LockCase{"0123456789" "0357" "8", 14},
                      LockCase{"312469", -1}),
    [](const ::testing::TestParamInfo<LockCase>& p) { return "taps_" + std::string(p.param.taps); });

TEST(rooms_ef_Locks, StateLivesAsLongAsTheGameScene) {
    GameKit k;
    k.start();
    k.settle();
    k.mgr().PushRoomBtn("E_1_1");
    ASSERT_TRUE(tapRoom(k, "E_1_1", "pushEvent", "7"));
    k.mgr().PushRoomBtn("F_2_1");
    ASSERT_TRUE(tapRoom(k, "F_2_1", "pushEvent", "2"));
    k.mgr().PushRoomBtn("F_2");
    k.mgr().PushRoomBtn("E_1_1");
    auto* safe = dynamic_cast<RoomMgr_E_1_1*>(k.mgr().room("E_1_1"));
    EXPECT_EQ(safe->switches()[7], 1);
    EXPECT_TRUE(safe->inputImgs[7]->activeInHierarchy());

    k.restart();
    k.settle();
    safe = dynamic_cast<RoomMgr_E_1_1*>(k.mgr().room("E_1_1"));
    auto* cabinet = dynamic_cast<CodeLockRoom*>(k.mgr().room("F_2_1"));
    EXPECT_EQ(safe->switches(), std::vector<int>(10, 0));
    for (View* mark : safe->inputImgs) EXPECT_FALSE(mark->shown());
    EXPECT_EQ(cabinet->values(), (std::vector<int>{0, 0, 0, 0}));
}

// Keys that name no switch or wheel change nothing and make no sound.
TEST(rooms_ef_Locks, KeysNamingNoSwitchOrWheelAreIgnored) {
    GameKit k;
    k.start();
    k.settle();
    auto* safe = dynamic_cast<RoomMgr_E_1_1*>(k.mgr().room("E_1_1"));
    auto* cabinet = dynamic_cast<CodeLockRoom*>(k.mgr().room("F_2_1"));
    k.app().audio().clearLog();
    for (const char* key : {"10", "-1", "", "x", " 1", "1x", "99999"}) {
        safe->pushEvent(key);
        cabinet->pushEvent(key);
    }
    cabinet->pushEvent("4");
    EXPECT_EQ(safe->switches(), std::vector<int>(10, 0));
    EXPECT_EQ(cabinet->values(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(k.soundLog().empty());
}

// ---------------------------------------------------------------- what the nesting keeps out of reach

struct SafeRow {
    int kinko, key;
    bool safeOpen, keySeen;
};
void PrintTo(const SafeRow& r, std::ostream* os) { *os << "safe " << r.kinko << " key " << r.key; }

class rooms_ef_SafeView : public ::testing::TestWithParam<SafeRow> {};

TEST_P(rooms_ef_SafeView, KeyOnlyInTheOpenSafeUntilTaken) {
    const SafeRow& row = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    inside(m).flgDic[Const::DATA_INPUT_KINKO] = row.kinko;
    inside(m).itemDic[Const::ITEM_KEY] = row.key;
    m.PushRoomBtn("E_1");
    EXPECT_EQ(element(k, "E_1", "kinkoImg")->activeInHierarchy(), row.safeOpen);
    EXPECT_EQ(element(k, "E_1", "keyImg")->activeInHierarchy(), row.keySeen);
    EXPECT_EQ(reachable(k, "E_1", "pushEvent", "KEY"), row.keySeen);
    // The open door covers the switch panel.
    EXPECT_EQ(reachable(k, "GameMgr", "PushRoomBtn", "E_1_1"), !row.safeOpen);
    m.PushRoomBtn("E");
    EXPECT_EQ(element(k, "E", "kinkoImg")->activeInHierarchy(), row.safeOpen);
}

INSTANTIATE_TEST_SUITE_P(Progress, rooms_ef_SafeView,
                         ::testing::Values(SafeRow{0, 0, false, false}, SafeRow{0, 1, false, false},
                                           SafeRow{1, 0, true, true}, SafeRow{1, 1, true, false},
                                           SafeRow{1, 2, true, false}),
    [](const ::testing::TestParamInfo<SafeRow>& p) { return "safe_" + std::to_string(p.param.kinko) + "_key_" + std::to_string(p.param.key); });

TEST(rooms_ef_Reach, TheWritingOnlyInTheLampLight) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("F_1");
    EXPECT_FALSE(k.tap("PushRoomBtn", "F_1_1"));
    inside(m).itemDic[Const::ITEM_LUMP] = 2;
    m.PushRoomBtn("F_1");
    EXPECT_FALSE(tapRoom(k, "F_1", "pushEvent", "CONCENT"));
    EXPECT_TRUE(k.tap("PushRoomBtn", "F_1_1"));
    EXPECT_EQ(m.currentRoomKey(), "F_1_1");
}

TEST(rooms_ef_Reach, TheSawOnlyBehindTheOpenRightDoor) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    inside(m).flgDic[Const::DATA_INPUT_TANSU] = 1;
    m.PushRoomBtn("F_2");
    View* saw = element(k, "F_2", "sawImg");
    EXPECT_FALSE(k.tap("PushRoomBtn", "F_2_1"));  // the lock plate is done with
    EXPECT_FALSE(k.tap("PushRoomBtn", "F_2_2"));
    ASSERT_TRUE(tapRoom(k, "F_2", "pushEvent", "RIGHT"));
    EXPECT_TRUE(saw->activeInHierarchy());
    EXPECT_FALSE(tapRoom(k, "F_2", "pushEvent", "RIGHT"));  // its door button is gone
    ASSERT_TRUE(tapRoom(k, "F_2", "pushEvent", "LEFT"));
    EXPECT_FALSE(saw->activeInHierarchy());
    EXPECT_FALSE(k.tap("PushRoomBtn", "F_2_2"));
    EXPECT_TRUE(k.tap("PushRoomBtn", "F_2_3"));
    EXPECT_EQ(m.currentRoomKey(), "F_2_3");
}

// ---------------------------------------------------------------- hints

struct HintCase {
    const char* room;
    int index;
    const char* text;  // nullptr: nothing opens
};
void PrintTo(const HintCase& r, std::ostream* os) { *os << r.room << " index " << r.index; }

class rooms_ef_Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(rooms_ef_Hints, IndexesOutsideTheTable) {
    const HintCase& c = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn(c.room);
    m.room(c.room)->call("pushHintBtn", ButtonArg::of(c.index));
    EXPECT_EQ(inside(m).hintWindow->shown(), c.text != nullptr);
    EXPECT_FALSE(inside(m).movieWindow->shown());
    if (c.text) {
        EXPECT_EQ(inside(m).hintText->textString(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, rooms_ef_Hints,
    ::testing::Values(HintCase{"E", 0, nullptr}, HintCase{"E_1", 0, nullptr}, HintCase{"F", 0, nullptr},
                      HintCase{"F_2", 0, nullptr}, HintCase{"E_1_1", 3, nullptr},
                      HintCase{"E_1_1", -1, nullptr}, HintCase{"E_2", 2, nullptr},
                      HintCase{"E_2_1", 2, nullptr}, HintCase{"F_1", 2, nullptr},
                      HintCase{"F_2_1", 3, nullptr},
                      // one hint for every index
                      HintCase{"F_1_1", 4, "図形とアルファベットを覚えておきましょう"},
                      HintCase{"F_2_2", -1, "アルファベットを覚えておきましょう"},
                      HintCase{"F_2_3", 7, "図形を覚えておきましょう"}),
    [](const ::testing::TestParamInfo<HintCase>& p) { return testName(std::string(p.param.room) + "_index_" + (p.param.index < 0 ? "minus_" + std::to_string(-p.param.index) : std::to_string(p.param.index))); });

// ---------------------------------------------------------------- scene checks

// A room's scene file as JSON, read from and written back to the test's own scenes.
nlohmann::json readRoom(const GameScenes& s, const std::string& key) {
    return nlohmann::json::parse(s.files().read("scenes/rooms/" + key + ".json"));
}
void writeRoom(const GameScenes& s, const std::string& key, const nlohmann::json& j) {
    s.files().write("scenes/rooms/" + key + ".json", j.dump(1));
}

nlohmann::json* child(nlohmann::json& parent, const std::string& name) {
    for (auto& c : parent["children"])
        if (c["name"] == name) return &c;
    return nullptr;
}

TEST(rooms_ef_SceneCheck, PicturesThatMustSitInsideOthersAndTheLockFaces) {
    GameScenes a;
    std::string errors;
    ASSERT_EQ(a.check(errors), 0) << errors;

    // The key moved out of the open safe: it would show on the shut door.
    nlohmann::json e1 = readRoom(a, "E_1");
    nlohmann::json* safe = child(e1, "kinkoImg");
    ASSERT_NE(safe, nullptr);
    nlohmann::json key = *child(*safe, "keyImg");
    (*safe)["children"] = nlohmann::json::array();
    e1["children"].push_back(key);
    writeRoom(a, "E_1", e1);

    // The saw moved out of the right door's picture.
    nlohmann::json f2 = readRoom(a, "F_2");
    nlohmann::json* door = child(f2, "rightImg");
    ASSERT_NE(door, nullptr);
    nlohmann::json saw = *child(*door, "sawImg");
    door->erase("children");
    f2["children"].push_back(saw);
    writeRoom(a, "F_2", f2);

    // Wheels that stop at 7, and one that starts elsewhere than 0.
    nlohmann::json f21 = readRoom(a, "F_2_1");
    auto& sps = f21["controller"]["inputSps"];
    sps.erase(sps.begin() + 8, sps.end());
    (*child(f21, "inputImgs[2]"))["image"]["sprite"] = "rooms/f/F_2_1/digit_3";
    writeRoom(a, "F_2_1", f21);

    EXPECT_EQ(a.check(errors), 3);
    for (const char* says : {"room.pickups.0.picture: must sit inside kinkoImg", "room.pickups.0.picture: must sit inside rightImg",
                             "inputSps: needs more than 8 values",
                             "inputImgs[2]: image.sprite: a wheel must start showing 'rooms/f/F_2_1/digit_0'"})
        EXPECT_NE(errors.find(says), std::string::npos) << says << "\n" << errors;
}

}  // namespace
