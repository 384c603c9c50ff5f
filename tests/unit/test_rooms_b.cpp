// Wall B of the guest room: the cabinet's sliding doors against a model of them, what lies
// on top of what in the cabinet, the saw's strokes and the colour lock.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>

#include "GameTestKit.h"
#include "data/Const.h"
#include "platform/ButtonPress.h"
#include "platform/Engine.h"
#include "platform/View.h"
#include "rooms/b/RoomMgr_B_1_1.h"
#include "rooms/b/RoomMgr_B_1_3.h"

using namespace mz;
using mz::test::GameKit;

namespace {

// Looks a button up without pressing it. The room is matched by pointer, so an equal handler and
// argument in another room does not count. The result's button is null when nothing matches.
ButtonSearch findRoomButton(GameKit& k, const std::string& room, const std::string& handler, const std::string& arg) {
    RoomRootMgr* r = k.mgr().room(room);
    return findPressable(k.engine(), [&](const View& b) {
        auto& bc = *b.button();
        return bc.target == r && bc.handler == handler && bc.arg.text() == arg;
    });
}

// A view without a visible centre is recorded as a failure with its path, but the test goes on
// with the point as it is.
Vec2 centreOf(GameKit& k, const View* v) {
    Vec2 p;
    EXPECT_TRUE(visibleCentre(*v, k.engine().canvasSize(), p)) << v->path();
    return p;
}

// ---------------------------------------------------------------- the cabinet's doors

enum class Door { Closed, Left, Right };

// What the player should see: each door's picture, which of its buttons are there, and
// whether the canister shows.
struct CabinetModel {
    // Door k owns buttons 2k (slide left) and 2k + 1 (slide right), so the fourth door, index 3,
    // has buttons 6 and 7.
    std::array<Door, 4> doors{};
    std::array<bool, 8> buttons{};
    bool can = false;
    bool canTaken = false;
    bool released = false;

    // Each visit starts with closed doors and a hidden canister. canTaken and released are left
    // alone because they outlast a visit.
    void enter() {
        doors.fill(Door::Closed);
        buttons.fill(true);
        // While locked, the fourth door has no buttons at all, so it stays closed and the canister
        // cannot come into view.
        if (!released) buttons[6] = buttons[7] = false;
        can = false;
    }
    // The pressed button goes away and its partner comes back, so an opened door offers just the
    // other direction. For example, press(5) gives k = 2: door 2 opens right, button 5 disappears
    // and button 4 is there.
    void press(int i) {
        int k = i / 2;
        if (i % 2 == 0) {
            doors[std::size_t(k)] = Door::Left;
            buttons[std::size_t(i)] = false;
            buttons[std::size_t(i + 1)] = true;
            if (i == 6) can = false;
        } else {
            doors[std::size_t(k)] = Door::Right;
            buttons[std::size_t(i)] = false;
            buttons[std::size_t(i - 1)] = true;
            // The canister shows only with the fourth door slid right, and never again once taken;
            // button 6 covers it up.
            if (i == 7) can = !canTaken;
        }
    }
};

// The cabinet's pictures as the player sees them, found by name in its view.
struct Cabinet {
    explicit Cabinet(GameKit& k) : root(k.mgr().room("B_1")->view()) {}
    View* find(const std::string& name) const {
        View* v = root->find(name);
        if (!v) throw std::runtime_error("B_1 has no " + name);
        return v;
    }
    View* door(int d) const { return find("doorImgs[" + std::to_string(d) + "]"); }
    static std::string sprite(int d, Door side) {
        const char* how = side == Door::Closed ? "closed" : side == Door::Left ? "left" : "right";
        return "rooms/b/B_1/door_" + std::to_string(d) + "_" + how;
    }
    View* root;
};

void expectCabinet(GameKit& k, const Cabinet& room, const CabinetModel& model, int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(room.door(d)->sprite(), Cabinet::sprite(d, model.doors[std::size_t(d)])) << "door " << d;
    for (int i = 0; i < 8; ++i) {
        bool pressable = findRoomButton(k, "B_1", "pushEvent", std::to_string(i)).button != nullptr;
        EXPECT_EQ(pressable, model.buttons[std::size_t(i)]) << "button " << i;
    }
    EXPECT_EQ(room.find("ochaCanImg")->activeInHierarchy(), model.can);
    EXPECT_EQ(room.find("rInputBtn")->activeInHierarchy(), !model.released);
}

class rooms_b_CabinetDoors : public ::testing::TestWithParam<int> {};

// Random play on the cabinet: door taps, taking the canister where it shows, leaving and
// coming back; after every step the view must match the model.
TEST_P(rooms_b_CabinetDoors, FollowTheModelThroughRandomPlay) {
    const bool released = GetParam() == 1;
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    inside(m).flgDic[Const::DATA_INPUT_TANA] = released ? 1 : 0;
    m.PushRoomBtn("B_1");
    Cabinet room(k);

    CabinetModel model;
    model.released = released;
    model.enter();
    expectCabinet(k, room, model, -1);

    std::mt19937 rng(1234u + unsigned(GetParam()));
    for (int step = 0; step < 400 && !::testing::Test::HasFailure(); ++step) {
        int roll = int(rng() % 20);
        if (roll == 0) {
            m.PushRoomBtn("B");
            m.PushRoomBtn("B_1");
            model.enter();
        } else if (roll == 1 && model.can) {
            ASSERT_TRUE(tapRoom(k, "B_1", "pushEvent", "OCHA_CAN"));
            ASSERT_EQ(inside(m).itemDic[Const::ITEM_OCHA_CAN], 1);
            ASSERT_TRUE(k.tap("PushRootBtn", "5"));
            model.can = false;
            model.canTaken = true;
        } else {
            int i = int(rng() % 8);
            bool pressed = tapRoom(k, "B_1", "pushEvent", std::to_string(i));
            ASSERT_EQ(pressed, model.buttons[std::size_t(i)]) << "button " << i << " at step " << step;
            if (pressed) model.press(i);
        }
        expectCabinet(k, room, model, step);
    }
    if (!released) {
        EXPECT_EQ(inside(m).itemDic[Const::ITEM_OCHA_CAN], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(LockedAndReleased, rooms_b_CabinetDoors, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param == 1 ? "released" : "locked"; });

// The canister lies over the left half of the fourth opening: there a tap takes it, and
// once it is taken the same tap slides the door.
TEST(rooms_b_Cabinet, TheCanisterTakesTheTapOverTheDoorButton) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    inside(m).flgDic[Const::DATA_INPUT_TANA] = 1;
    m.PushRoomBtn("B_1");
    Cabinet room(k);
    View* can = room.find("ochaCanImg");
    ASSERT_TRUE(tapRoom(k, "B_1", "pushEvent", "7"));
    ASSERT_TRUE(can->activeInHierarchy());
    Vec2 at = centreOf(k, can);

    pressAt(k.engine(), at);
    EXPECT_EQ(inside(m).itemDic[Const::ITEM_OCHA_CAN], 1);
    EXPECT_EQ(room.door(3)->sprite(), Cabinet::sprite(3, Door::Right));
    ASSERT_TRUE(k.tap("PushRootBtn", "5"));

    pressAt(k.engine(), at);
    EXPECT_EQ(room.door(3)->sprite(), Cabinet::sprite(3, Door::Left));
    EXPECT_FALSE(can->activeInHierarchy());
}

// ---------------------------------------------------------------- the saw

TEST(rooms_b_Saw, TwentyStrokesATenthOfASecondEach) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    ASSERT_TRUE(m.updateValue(Const::ITEM_SAW, GameMgr::UPDATE_GET_SILENT));
    m.PushRoomBtn("B_1_1");
    auto* pot = dynamic_cast<RoomMgr_B_1_1*>(m.room("B_1_1"));
    ASSERT_NE(pot, nullptr);
    ASSERT_TRUE(m.isSelected(Const::ITEM_SAW));  // taking selects it
    ASSERT_TRUE(tapRoom(k, "B_1_1", "pushEvent", "TUBO"));

    // One entry per stretch of frames that show the same picture.
    struct Stretch {
        std::string sprite;
        int frames;
    };
    std::vector<Stretch> shown{{pot->sawImg->sprite(), 0}};
    int frame = 0;
    while (pot->sawImg->activeInHierarchy() && frame < 400) {
        ++shown.back().frames;
        k.frames(1);
        ++frame;
        if (!pot->sawImg->activeInHierarchy()) break;
        if (pot->sawImg->sprite() != shown.back().sprite) shown.push_back({pot->sawImg->sprite(), 0});
        EXPECT_FALSE(m.getSousaFlg()) << "frame " << frame;
    }
    ASSERT_EQ(shown.size(), std::size_t(RoomMgr_B_1_1::SAW_STROKES));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].sprite, pot->sawSps[i % 2 == 0 ? 1 : 0]);
        EXPECT_EQ(shown[i].frames, 6);  // 0.1 s at 60 frames a second
    }
    EXPECT_EQ(frame, 120);
    EXPECT_TRUE(m.getSousaFlg());
    EXPECT_EQ(inside(m).itemDic[Const::ITEM_SAW], 2);
    EXPECT_EQ(pot->tuboImg->sprite(), pot->tuboAfterSp);
    EXPECT_TRUE(pot->remoteImg->activeInHierarchy());
    EXPECT_FALSE(pot->tuboBtn->activeInHierarchy());
}

// ---------------------------------------------------------------- the colour lock

struct LockCase {
    const char* taps;  // panel keys, one character per tap
    int opensAt;       // index of the tap that opens it, -1 for never
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << "taps " << c.taps << " open at " << c.opensAt; }

class rooms_b_ColourLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(rooms_b_ColourLock, OpensOnTheFirstTurnThatReadsTheAnswer) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("B_1_3");
    auto* lock = dynamic_cast<RoomMgr_B_1_3*>(m.room("B_1_3"));
    ASSERT_NE(lock, nullptr);
    std::string taps = GetParam().taps;
    int opened = -1;
    std::vector<int> expected(5, 0);
    const int colours = int(lock->inputCls.size());
    for (std::size_t i = 0; i < taps.size(); ++i) {
        k.app().audio().clearLog();
        bool pressed = tapRoom(k, "B_1_3", "pushEvent", std::string(1, taps[i]));
        if (opened >= 0) {
            EXPECT_FALSE(pressed) << "the panels still took a tap after opening";
            continue;
        }
        ASSERT_TRUE(pressed);
        int p = taps[i] - '0';
        expected[std::size_t(p)] = (expected[std::size_t(p)] + 1) % colours;
        EXPECT_EQ(lock->values(), expected);
        EXPECT_EQ(lock->inputImgs[std::size_t(p)]->color(), lock->inputCls[std::size_t(expected[std::size_t(p)])]);
        // The sign turns with the colour, so the two never disagree; its layer is never tinted,
        // so a white badge behind a sign stays white.
        View* sign = lock->inputImgs[std::size_t(p)]->find("sign");
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->sprite(), lock->inputSps[std::size_t(expected[std::size_t(p)])]);
        EXPECT_EQ(sign->color(), (Color{1, 1, 1, 1}));
        if (k.logged("play GAME_CORRECT")) {
            opened = int(i);
            EXPECT_FALSE(k.logged("play GAME_CHANGE"));
            EXPECT_EQ(lock->values(), RoomMgr_B_1_3::answer());
        } else {
            EXPECT_TRUE(k.logged("play GAME_CHANGE"));
        }
    }
    EXPECT_EQ(opened, GetParam().opensAt);
    EXPECT_EQ(inside(m).flgDic[Const::DATA_INPUT_TANA], opened >= 0 ? 1 : 0);
    k.seconds(1.1);
    EXPECT_EQ(m.currentRoomKey(), opened >= 0 ? "B_1" : "B_1_3");
}

// Adjacent literals join into one string; the pieces only group taps by panel. The first row makes
// 4 + 5 + 1 + 3 = 13 taps and reads {4, 5, 0, 1, 3}, so it opens at index 12. The rows with a full
// extra round add six taps, one per colour, and open at index 18.
INSTANTIATE_TEST_SUITE_P(
    Orders, rooms_b_ColourLock,
    ::testing::Values(LockCase{"0000" "11111" "3" "444", 12}, LockCase{"444" "3" "11111" "0000", 12},
                      LockCase{"4" "0" "1" "4" "0" "1" "3" "4" "0" "1" "1" "0" "1", 12},
                      // one short on the last panel
                      LockCase{"0000" "11111" "3" "44", -1},
                      // the middle panel moved and brought all the way back round
                      LockCase{"2" "0000" "11111" "3" "444" "22222", 18},
                      // the first panel once round too many before it settles
                      LockCase{"000000" "0000" "11111" "3" "444", 18},
                      LockCase{"0000" "11111" "3" "444" "0", 12}),
    [](const ::testing::TestParamInfo<LockCase>& p) { return "taps_" + std::string(p.param.taps); });

TEST(rooms_b_ColourLock, PanelsStartAtColourZeroAndKeepTheirColoursAcrossVisits) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("B_1_3");
    auto* lock = dynamic_cast<RoomMgr_B_1_3*>(m.room("B_1_3"));
    ASSERT_GE(lock->inputCls.size(), 6u);
    for (View* panel : lock->inputImgs) EXPECT_EQ(panel->color(), lock->inputCls[0]);
    ASSERT_TRUE(tapRoom(k, "B_1_3", "pushEvent", "3"));
    m.PushRoomBtn("B_1");
    m.PushRoomBtn("B_1_3");
    EXPECT_EQ(lock->values(), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(lock->inputImgs[3]->color(), lock->inputCls[1]);
    k.restart();
    auto* fresh = dynamic_cast<RoomMgr_B_1_3*>(k.mgr().room("B_1_3"));
    EXPECT_EQ(fresh->values(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(fresh->inputImgs[3]->color(), fresh->inputCls[0]);
    EXPECT_EQ(fresh->inputImgs[3]->find("sign")->sprite(), fresh->inputSps[0]);
}

}  // namespace
