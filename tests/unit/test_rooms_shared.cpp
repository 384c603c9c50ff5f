// What the rooms share, tested once for every room that uses it: the code locks, the doors
// that shut on every visit, the hint rows and the operation lock held by sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <set>

#include "GameTestKit.h"
#include "RoomSceneKit.h"
#include "data/Const.h"
#include "platform/Scene.h"
#include "platform/Task.h"
#include "platform/View.h"
#include "rooms/Room.h"
#include "rooms/common/CodeLockRoom.h"
#include "rooms/common/InputLock.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::GameScenes;
using mz::test::RoomEdit;
using mz::test::tapLockWheels;
using mz::test::tapRoom;

namespace {

std::string cleanName(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

// ---------------------------------------------------------------- the code locks

struct LockSetup {
    const char* room;
    std::vector<int> answer;
    std::vector<int> start;
    const char* flag;
    const char* back;   // where the player is taken a second after it opens
    const char* sound;  // what plays then; nullptr: the lock makes no sound of its own
};

const LockSetup kLocks[] = {
    {"A_4_1", {4, 2, 3, 2}, {1, 1, 1, 1}, Const::DATA_INPUT_REIZOUKO, "A_4", "GAME_HANDLE_FALL"},
    {"C_1", {3, 7, 4}, {0, 0, 0}, Const::DATA_INPUT_DOOR_BED, "C", "GAME_DOOR"},
    {"F_2_1", {7, 8, 4, 5}, {0, 0, 0, 0}, Const::DATA_INPUT_TANSU, "F_2", nullptr},
    {"H_2_1", {1, 5, 6, 7}, {0, 0, 0, 0}, Const::DATA_INPUT_GETABAKO, "H_2", nullptr},
    {"I_1", {2, 3, 11, 15}, {0, 0, 0, 0}, Const::DATA_INPUT_BOU, "I", "GAME_HANDLE_FALL"},
    {"J_2", {4, 8, 3, 5, 7}, {0, 0, 0, 0, 0}, Const::DATA_INPUT_GENKAN, "J", "GAME_DOOR"},
};

const LockSetup& lockSetup(const std::string& room) {
    for (const auto& s : kLocks)
        if (room == s.room) return s;
    throw std::runtime_error("no lock " + room);
}

// (wheel, taps) runs written out as one wheel key per tap.
std::string runs(std::initializer_list<std::pair<int, int>> rs) {
    std::string s;
    for (auto [wheel, n] : rs) s += std::string(std::size_t(n), char('0' + wheel));
    return s;
}

struct LockPlay {
    const char* room;
    std::string taps;  // wheel keys, one character per tap
    int opensAt;       // index of the tap that opens it, -1 for never
};

void PrintTo(const LockPlay& p, std::ostream* os) { *os << p.room << " taps " << p.taps; }
void PrintTo(const LockSetup& s, std::ostream* os) { *os << s.room; }

class rooms_shared_CodeLocks : public ::testing::TestWithParam<LockPlay> {};

TEST_P(rooms_shared_CodeLocks, OpenOnTheFirstTurnThatReadsTheAnswer) {
    const LockPlay& play = GetParam();
    const LockSetup& lock = lockSetup(play.room);
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn(play.room);
    auto* room = dynamic_cast<CodeLockRoom*>(m.room(play.room));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->values(), lock.start);

    int opened = tapLockWheels(k, play.room, play.taps, lock.answer);
    EXPECT_EQ(opened, play.opensAt);
    for (std::size_t w = 0; w < room->inputImgs.size(); ++w)
        EXPECT_EQ(room->inputImgs[w]->sprite(), room->inputSps[std::size_t(room->values()[w])]) << "wheel " << w;
    EXPECT_EQ(inside(m).flgDic[lock.flag], opened >= 0 ? 1 : 0);

    k.app().audio().clearLog();
    k.seconds(1.1);
    EXPECT_EQ(m.currentRoomKey(), opened >= 0 ? lock.back : play.room);
    EXPECT_TRUE(m.getSousaFlg());
    std::vector<std::string> after;
    if (opened >= 0 && lock.sound) after.push_back(std::string("play ") + lock.sound);
    EXPECT_EQ(k.soundLog(), after);
}

std::string lockPlayName(const ::testing::TestParamInfo<LockPlay>& info) {
    const LockPlay& p = info.param;
    return cleanName(p.room) + (p.opensAt < 0 ? "_stays_shut_" : "_opens_at_tap_" + std::to_string(p.opensAt) + "_") +
           std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, rooms_shared_CodeLocks,
    ::testing::Values(
        // the refrigerator: 4 2 3 2 from 1 1 1 1
        LockPlay{"A_4_1", "0001223", 6}, LockPlay{"A_4_1", "3221000", 6}, LockPlay{"A_4_1", "2301020", 6},
        LockPlay{"A_4_1", "000122", -1},
        // wheel 1 passes 2 before the others are set, then comes round again
        LockPlay{"A_4_1", "11" "000223" "11111111" "1", 16},
        // wheel 0 all the way round first: 1..9, 0, 1, then on to 4
        LockPlay{"A_4_1", "0000000000" "000" "1223", 16},
        // the taps after the opening one find no wheel to turn
        LockPlay{"A_4_1", "0001223" "0", 6},
        // the bedroom door: 3 7 4
        LockPlay{"C_1", "000" "1111111" "2222", 13}, LockPlay{"C_1", "2222" "1111111" "000", 13},
        LockPlay{"C_1", "1111" "2222" "000" "111", 13}, LockPlay{"C_1", "000" "1111111" "222", -1},
        LockPlay{"C_1", "0000000000" "000" "1111111" "2222", 23},
        LockPlay{"C_1", "2222" "000" "1111111" "0", 13},
        // the cabinet: 7 8 4 5
        LockPlay{"F_2_1", "0000000" "11111111" "2222" "33333", 23},
        LockPlay{"F_2_1", "33333" "2222" "11111111" "0000000", 23},
        LockPlay{"F_2_1", "0123" "0123" "0123" "0123" "013" "01" "01" "1", 23},
        LockPlay{"F_2_1", "0000000" "11111111" "2222" "3333", -1},
        LockPlay{"F_2_1", "0000000000" "0000000" "11111111" "2222" "33333", 33},
        // wheel 1 passes 8 and wraps back to it before wheel 3 is set
        LockPlay{"F_2_1", "0000000" "11111111" "1111111111" "2222" "33333", 33},
        // the shoe cabinet: 1 5 6 7
        LockPlay{"H_2_1", "0" "11111" "222222" "3333333", 18}, LockPlay{"H_2_1", "3333333" "222222" "11111" "0", 18},
        LockPlay{"H_2_1", "2323232323231" "3" "11110", 18}, LockPlay{"H_2_1", "0" "11111" "222222" "333333", -1},
        LockPlay{"H_2_1", "0" "11111" "222222" "3333333" "3", 18},
        LockPlay{"H_2_1", "3333333333" "0" "11111" "222222" "3333333", 28},
        LockPlay{"H_2_1", "0" "11111" "1" "111111111" "222222" "3333333", 28},
        // the pillar: う お だ び, values 2 3 11 15 of sixteen kana
        LockPlay{"I_1", runs({{0, 2}, {1, 3}, {2, 11}, {3, 15}}), 30},
        LockPlay{"I_1", runs({{3, 15}, {2, 11}, {1, 3}, {0, 2}}), 30},
        LockPlay{"I_1", runs({{0, 2}, {1, 3}, {2, 11}, {3, 14}}), -1},
        LockPlay{"I_1", runs({{0, 16}, {1, 3}, {2, 11}, {3, 15}, {0, 2}}), 46},
        LockPlay{"I_1", runs({{3, 15}, {0, 2}, {1, 3}, {2, 10}, {3, 16}, {2, 1}}), 46},
        // the entrance: E I D F H
        LockPlay{"J_2", runs({{0, 4}, {1, 8}, {2, 3}, {3, 5}, {4, 7}}), 26},
        LockPlay{"J_2", runs({{2, 3}, {4, 7}, {0, 4}, {3, 5}, {1, 8}}), 26},
        LockPlay{"J_2", runs({{0, 4}, {1, 8}, {2, 3}, {3, 5}, {4, 6}}), -1},
        LockPlay{"J_2", runs({{1, 10}, {0, 4}, {2, 3}, {3, 5}, {4, 7}, {1, 8}}), 36},
        LockPlay{"J_2", runs({{0, 4}, {1, 8}, {2, 3}, {3, 5}, {4, 8}}), 26}),
    lockPlayName);

class rooms_shared_LockWheels : public ::testing::TestWithParam<LockSetup> {};

// Each wheel starts where the set-up says, goes round from its last picture to its first,
// keeps its value while the view is left, and starts again with a new game scene.
TEST_P(rooms_shared_LockWheels, StartWrapAndKeepTheirValuesWhileTheSceneLives) {
    const LockSetup& lock = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn(lock.room);
    auto* room = dynamic_cast<CodeLockRoom*>(m.room(lock.room));
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->values(), lock.start);
    for (std::size_t w = 0; w < lock.start.size(); ++w)
        EXPECT_EQ(room->inputImgs[w]->sprite(), room->inputSps[std::size_t(lock.start[w])]) << "wheel " << w;

    const int faces = int(room->inputSps.size());
    for (int n = 0; n < faces; ++n) ASSERT_TRUE(tapRoom(k, lock.room, "pushEvent", "1"));
    EXPECT_EQ(room->values(), lock.start) << "a whole round brings a wheel back";
    EXPECT_EQ(room->inputImgs[1]->sprite(), room->inputSps[std::size_t(lock.start[1])]);
    ASSERT_TRUE(tapRoom(k, lock.room, "pushEvent", "0"));
    std::vector<int> turned = lock.start;
    turned[0] = (turned[0] + 1) % faces;
    m.PushRoomBtn(lock.back);
    m.PushRoomBtn(lock.room);
    EXPECT_EQ(room->values(), turned);
    EXPECT_EQ(room->inputImgs[0]->sprite(), room->inputSps[std::size_t(turned[0])]);

    k.restart();
    auto* fresh = dynamic_cast<CodeLockRoom*>(k.mgr().room(lock.room));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->values(), lock.start);
}

INSTANTIATE_TEST_SUITE_P(Locks, rooms_shared_LockWheels, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<LockSetup>& p) { return cleanName(p.param.room); });

// ---------------------------------------------------------------- doors shut on every visit

struct Side {
    const char* event;
    const char* closedDoor;
    const char* openPicture;
    const char* way;  // nullptr: the open side leads nowhere
};

struct DoorsCase {
    const char* room;
    const char* back;        // a neighbour to leave to
    const char* lockFlag;    // nullptr: the doors always open
    const char* lockPlate;   // the way to the lock while it is shut
    bool unlocked;
    std::vector<Side> sides;
    int itemSide;            // the side the item lies behind
    const char* itemImg;
    const char* item;
    const char* takeEvent;   // nullptr: it is taken in another view
};

// What the player should see: which side stands open (-1 none), and whether the item is
// still there.
struct DoorsModel {
    int open = -1;
    bool lying = true;
};

void PrintTo(const DoorsCase& c, std::ostream* os) { *os << c.room << (c.unlocked ? " unlocked" : " locked"); }

class rooms_shared_Doors : public ::testing::TestWithParam<DoorsCase> {};

void expectDoors(GameKit& k, const DoorsCase& c, const DoorsModel& model, int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    View* root = k.mgr().room(c.room)->view();
    auto seen = [&](const char* name) {
        View* v = root->find(name);
        if (!v) throw std::runtime_error(std::string(c.room) + " has no " + name);
        return v->activeInHierarchy();
    };
    for (int i = 0; i < int(c.sides.size()); ++i) {
        const Side& s = c.sides[std::size_t(i)];
        EXPECT_EQ(seen(s.closedDoor), c.unlocked && model.open != i) << s.closedDoor;
        EXPECT_EQ(seen(s.openPicture), model.open == i) << s.openPicture;
        if (s.way) {
            EXPECT_EQ(seen(s.way), model.open == i) << s.way;
        }
    }
    if (c.lockPlate) {
        EXPECT_EQ(seen(c.lockPlate), !c.unlocked);
    }
    EXPECT_EQ(seen(c.itemImg), model.open == c.itemSide && model.lying) << c.itemImg;
}

// Random play: door taps (also on doors that are not there), taking the item where it shows,
// the item taken elsewhere, leaving and coming back; after every step the view must match.
TEST_P(rooms_shared_Doors, FollowTheModelThroughRandomPlay) {
    const DoorsCase& c = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    if (c.lockFlag) inside(m).flgDic[c.lockFlag] = c.unlocked ? 1 : 0;
    m.PushRoomBtn(c.room);
    DoorsModel model;
    expectDoors(k, c, model, -1);

    std::mt19937 rng(4321u + unsigned(c.unlocked));
    for (int step = 0; step < 300 && !::testing::Test::HasFailure(); ++step) {
        int roll = int(rng() % 12);
        if (roll == 0) {
            m.PushRoomBtn(c.back);
            if (rng() % 3 == 0) {  // taken, or put back, while the view was left
                model.lying = !model.lying;
                inside(m).itemDic[c.item] = model.lying ? 0 : 1;
            }
            m.PushRoomBtn(c.room);
            model.open = -1;
        } else if (roll == 1 && c.takeEvent) {
            bool visible = model.open == c.itemSide && model.lying;
            ASSERT_EQ(tapRoom(k, c.room, "pushEvent", c.takeEvent), visible) << "step " << step;
            if (visible) {
                ASSERT_EQ(inside(m).itemDic[c.item], 1);
                ASSERT_TRUE(k.tap("PushRootBtn", "5"));
                model.lying = false;
            }
        } else {
            int i = int(rng() % c.sides.size());
            k.app().audio().clearLog();
            bool pressed = tapRoom(k, c.room, "pushEvent", c.sides[std::size_t(i)].event);
            ASSERT_EQ(pressed, c.unlocked && model.open != i) << "side " << i << " at step " << step;
            if (pressed) {
                model.open = i;
                EXPECT_EQ(std::count(k.soundLog().begin(), k.soundLog().end(), "play GAME_DOOR"), 1);
            }
        }
        expectDoors(k, c, model, step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, rooms_shared_Doors,
    ::testing::Values(
        DoorsCase{"F_2", "F", Const::DATA_INPUT_TANSU, "rInputBtn", true,
                  {{"LEFT", "eLeftBtn", "leftImg", "rLeftBtn"}, {"RIGHT", "eRightBtn", "rightImg", "rRightBtn"}},
                  1, "sawImg", Const::ITEM_SAW, nullptr},
        DoorsCase{"F_2", "F", Const::DATA_INPUT_TANSU, "rInputBtn", false,
                  {{"LEFT", "eLeftBtn", "leftImg", "rLeftBtn"}, {"RIGHT", "eRightBtn", "rightImg", "rRightBtn"}},
                  1, "sawImg", Const::ITEM_SAW, nullptr},
        DoorsCase{"G_1", "G", nullptr, nullptr, true,
                  {{"LEFT", "leftBtn", "leftImg", nullptr}, {"RIGHT", "rightBtn", "rightImg", nullptr}},
                  0, "futonImg", Const::ITEM_FUTON, "FUTON"},
        DoorsCase{"H_2", "H", Const::DATA_INPUT_GETABAKO, "rBtn", true, {{"DOOR", "doorBtn", "doorImg", nullptr}},
                  0, "getaImg", Const::ITEM_GETA, "GETA"},
        DoorsCase{"H_2", "H", Const::DATA_INPUT_GETABAKO, "rBtn", false, {{"DOOR", "doorBtn", "doorImg", nullptr}},
                  0, "getaImg", Const::ITEM_GETA, "GETA"},
        DoorsCase{"A_1", "A", nullptr, nullptr, true, {{"DOOR", "doorBtn", "doorImg", nullptr}},
                  0, "yunomiImg", Const::ITEM_YUNOMI, "YUNOMI"}),
    [](const ::testing::TestParamInfo<DoorsCase>& p) {
        return cleanName(p.param.room) + (p.param.unlocked ? "_unlocked" : "_locked");
    });

// ---------------------------------------------------------------- every hint row

// Which hint buttons offer a free hint (F) and which a video one (V), by index; views that
// are not listed answer none. The texts themselves are checked by the rooms' stories.
const std::map<std::string, std::string> kHintKinds{
    {"A_1_1", "F"},   {"A_1_1_1", "V"}, {"A_1_2", "FFVV"}, {"A_2", "FVV"},   {"A_3", "V"},   {"A_4_1", "FV"},
    {"A_5", "FVV"},   {"B_1_1", "FFV"}, {"B_1_2", "FFV"},  {"B_1_2_1", "FV"}, {"B_1_3", "FFV"}, {"C_1", "FVV"},
    {"C_2", "F"},     {"D_1", "V"},     {"D_2", "FVV"},    {"E_1_1", "FVV"}, {"E_2", "FV"},  {"E_2_1", "FV"},
    {"F_1", "FV"},    {"F_1_1", "F"},   {"F_2_1", "FVV"},  {"F_2_2", "F"},   {"F_2_3", "F"}, {"G_2", "FV"},
    {"H_1", "FV"},    {"H_1_2", "F"},   {"H_2_1", "FFV"},  {"I_1", "FVV"},   {"J", "FV"},    {"J_1", "FV"},
    {"J_2", "FVV"}};

std::vector<const Room*> allRooms(GameKit& k) {
    std::vector<const Room*> rooms;
    for (const RoomRootMgr* r : k.rooms())
        if (auto* room = dynamic_cast<const Room*>(r)) rooms.push_back(room);
    return rooms;
}

TEST(rooms_shared_Hints, EveryRowHasItsKindItsKeyAndItsPair) {
    GameKit k;
    k.start();
    std::map<std::string, std::string> keyRoom;  // hint key -> the room offering it
    auto rooms = allRooms(k);
    ASSERT_EQ(rooms.size(), inside(k.mgr()).roomRootObj->children().size()) << "every view is on the room base";
    for (const Room* room : rooms) {
        SCOPED_TRACE(room->roomStr);
        std::string kinds;
        std::set<int> indexes;
        for (const HintRow& row : room->table().hints) {
            EXPECT_TRUE(indexes.insert(row.index).second) << "two rows for index " << row.index;
            EXPECT_FALSE(row.text.empty());
            kinds += row.free() ? 'F' : 'V';
            if (row.free()) continue;
            const std::string key = row.key;
            EXPECT_NE(std::find(Const::hintList.begin(), Const::hintList.end(), key), Const::hintList.end()) << key;
            EXPECT_TRUE(keyRoom.emplace(key, room->roomStr).second) << key << " is offered twice";
            // A paired key unlocks its partner with it: both belong to this view.
            std::string partner = Const::hintPartner(key);
            if (partner.empty()) continue;
            EXPECT_EQ(Const::hintPartner(partner), key);
            bool here = false;
            for (const HintRow& other : room->table().hints) here |= partner == other.key;
            EXPECT_TRUE(here) << key << "'s partner " << partner << " is not offered here";
        }
        auto want = kHintKinds.find(room->roomStr);
        EXPECT_EQ(kinds, want == kHintKinds.end() ? "" : want->second);
    }
    for (const char* key : Const::hintList) EXPECT_TRUE(keyRoom.count(key)) << key << " is offered nowhere";
}

// Every row through its button, as a player taps it: a free hint opens at once, a video
// hint offers the video first and opens at once when unlocked.
TEST(rooms_shared_Hints, EveryRowOpensFromItsButton) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // Progress under which every button is offered.
    inside(m).flgDic[Const::DATA_PHONE] = 2;
    for (const char* item : {Const::ITEM_WATER, Const::ITEM_OCHA_SET, Const::ITEM_YUNOMI, Const::ITEM_OCHA_CAN})
        inside(m).itemDic[item] = 2;
    for (const Room* room : allRooms(k)) {
        for (const HintRow& row : room->table().hints) {
            SCOPED_TRACE(room->roomStr + " hint " + std::to_string(row.index));
            int index = row.index == HintRow::EVERY_INDEX ? 0 : row.index;
            m.PushRoomBtn(room->roomStr);
            ASSERT_TRUE(tapRoom(k, room->roomStr, "pushHintBtn", std::to_string(index)));
            // A video hint already unlocked through its pair opens at once as well.
            if (!row.free() && inside(m).hintDic[row.key] == 0) {
                EXPECT_TRUE(inside(m).movieWindow->activeInHierarchy());
                EXPECT_EQ(inside(m).hintIndex, row.key);
                EXPECT_EQ(m.pendingHintText(), row.text);
                ASSERT_TRUE(k.tap("PushRootBtn", "13"));
                m.updateHint(row.key, 1, true);
                ASSERT_TRUE(tapRoom(k, room->roomStr, "pushHintBtn", std::to_string(index)));
            }
            EXPECT_TRUE(inside(m).hintWindow->activeInHierarchy());
            EXPECT_EQ(inside(m).hintText->textString(), row.text);
            ASSERT_TRUE(k.tap("PushRootBtn", "11"));
        }
    }
}

// ---------------------------------------------------------------- the operation lock in sequences

Task holdFor(GameMgr& m, double seconds, bool& reached) {
    InputLock input(m);
    co_await wait(seconds);
    reached = true;
}

TEST(rooms_shared_InputLock, ASequenceStoppedHalfwayGivesTheLockBack) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    bool reached = false;
    TaskId id = m.room("A_3")->startTask(holdFor(m, 5.0, reached));
    EXPECT_FALSE(m.getSousaFlg());
    k.seconds(1.0);
    EXPECT_FALSE(m.getSousaFlg());
    m.room("A_3")->stopTask(id);
    EXPECT_TRUE(m.getSousaFlg());
    EXPECT_FALSE(reached);
    // Run to its end, the same.
    m.room("A_3")->startTask(holdFor(m, 0.5, reached));
    k.seconds(0.6);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(m.getSousaFlg());
}

// A sequence that hands its token on (a new step replacing the old one's) keeps the game locked
// until the last holder lets go.
TEST(rooms_shared_InputLock, HandingTheTokenOnKeepsTheLockClosed) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    InputLock held(m);
    InputLock next(m);
    held = std::move(next);
    EXPECT_FALSE(m.getSousaFlg()) << "moving a token onto another of the same game opened the lock";
    EXPECT_TRUE(held.held());
    EXPECT_FALSE(next.held());
    InputLock empty;
    empty = std::move(held);
    EXPECT_FALSE(m.getSousaFlg());
    held = std::move(empty);  // and back
    EXPECT_FALSE(m.getSousaFlg());
    held.release();
    EXPECT_TRUE(m.getSousaFlg());
}

// The call holds the lock across its tasks; the game ending under it (a restart) destroys
// the room's token with the scene, and the next scene starts unlocked.
TEST(rooms_shared_InputLock, AGameSceneEndingMidCallOrMidSequence) {
    GameKit k;
    k.start();
    k.settle();
    ASSERT_TRUE(pickUpThePhone(k));
    k.seconds(3.0);
    ASSERT_FALSE(k.mgr().getSousaFlg());
    bool reached = false;
    k.mgr().room("B_1_2")->startTask(holdFor(k.mgr(), 5.0, reached));
    k.restart();
    k.settle();
    EXPECT_TRUE(k.mgr().getSousaFlg());
    EXPECT_FALSE(reached);
}

// What makes a room's token safe to drop with its scene: the controllers go last first, so
// the game manager, early in the scene file, outlives the rooms after it.
TEST(rooms_shared_InputLock, TheSceneDestroysItsControllersLastFirst) {
    struct Recorder : Controller {
        std::vector<std::string>* log;
        std::string name;
        Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
        ~Recorder() override { log->push_back(name); }
    };
    std::vector<std::string> log;
    {
        Scene scene("S");
        for (const char* n : {"GameMgr", "A", "A_1"}) scene.controllers().push_back(std::make_unique<Recorder>(&log, n));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A_1", "A", "GameMgr"}));
}

// ---------------------------------------------------------------- scene data the base relies on

class rooms_shared_SceneCheck : public ::testing::TestWithParam<RoomEdit> {};

TEST_P(rooms_shared_SceneCheck, ABrokenViewIsRefused) {
    GameScenes scenes;
    expectRefused(scenes, GetParam());
}

std::string sceneCaseName(const ::testing::TestParamInfo<RoomEdit>& p) {
    static const char* names[] = {"hint_button_with_a_rect", "misspelt_class", "class_of_another_view",
                                  "hint_row_without_its_button", "hint_button_the_room_does_not_know"};
    return names[p.index];
}

INSTANTIATE_TEST_SUITE_P(
    Views, rooms_shared_SceneCheck,
    ::testing::Values(
        // hint buttons are placed by the rule, never by the file
        RoomEdit{"H_1_2.json", R"({ "name": "hintBtn1", )", R"({ "name": "hintBtn1", "rect": [16, 16, 72, 72], )",
                  "the room places its hint buttons"},
        // a view that is only its rows still needs its class spelt right
        RoomEdit{"H_1_2.json", R"("class": "Room")", R"("class": "Rooms")", "unknown controller class 'Rooms'"},
        RoomEdit{"H_1_2.json", R"("class": "Room")", R"("class": "RoomMgr_D_2")",
                  "'H_1_2' does not match the class RoomMgr_D_2"},
        // a hint row without its button
        RoomEdit{"E_2_1.json", R"("name": "hintBtn2")", R"("name": "hintButton2")", "hintBtn2"},
        // a hint button the room's table does not know
        RoomEdit{"H_1_2.json", R"({ "name": "hintBtn1", )", R"({ "name": "hintBtn2", "image": { "sprite": "game/ui/hint_btn" },
    "button": { "call": "pushHintBtn", "arg": 1 } },
  { "name": "hintBtn1", )", "the room has 1 hint button(s)"}),
    sceneCaseName);

// ---------------------------------------------------------------- the rows of the scene files

struct RowEdit {
    const char* file;  // under scenes/rooms/
    const char* from;
    const char* to;
    const char* says;  // the whole line the check prints, after "rooms/FILE: PATH:controller: "
};
void PrintTo(const RowEdit& e, std::ostream* os) { *os << e.file << ": " << e.says; }

// Rows are read with the controller's entry (PATH:controller) and cross-checked with its view.
std::string rowLine(const RowEdit& e, bool read = true) {
    std::string room = std::string(e.file).substr(0, std::string(e.file).find('.'));
    return std::string("rooms/") + e.file + ": /GameScene/GameMgr/mainObj/roomRootObj/" + room +
           (read ? ":controller: " : ": ") + e.says;
}

// Bad rows in several views at once: the check tells every one of them, each with its file,
// its element path and its field.
const RowEdit kBadRows[] = {
    {"F_2.json", R"("open": "leftImg")", R"("open": "leftImage")", "room.doors.0.open: no element named 'leftImage' in this view"},
    {"F_2.json", "\"DATA_INPUT_TANSU != 1\"", "\"DATA_INPUT_TANSO != 1\"", "room.looks.0.shown.0: 'DATA_INPUT_TANSO' is no item or flag"},
    {"F_1.json", R"("sound": "GAME_LUMP")", R"("sound": "GAME_LAMP")", "room.uses.0.sound: 'GAME_LAMP' is no game sound"},
    {"F_1.json", "\"ITEM_LUMP != 2\"", "\"ITEM_LUMP = 2\"", "room.looks.1.shown.0: 'ITEM_LUMP = 2' must read KEY == N or KEY != N"},
    {"E_2.json", R"("then": "futonFade")", R"("then": "sleep")", "room.uses.1.then: 'sleep' is not futonFade or endAnimation"},
    {"J_1.json", R"("event": "GETA", "item": "ITEM_GETA")", R"("event": "GETA", "itme": "ITEM_GETA")", "room.uses.0.itme: unknown key"},
    {"H_2.json", R"("item": "ITEM_GETA")", R"("item": "ITEM_ZORI")", "room.pickups.0.item: 'ITEM_ZORI' is no item"},
    {"A.json", R"("sprite": "rooms/a/A/tv_channel")", R"("sprite": "rooms/a/A/tv_chanel")", "room.looks.3.sprite: no picture 'rooms/a/A/tv_chanel'"},
    {"B_1.json", R"(door_0_left", "shutSprite": "rooms/b/B_1/door_0_closed",)", R"(door_0_left",)",
     "room.doors.0.picture: a door picture needs its sprite and shutSprite"},
    {"A_3.json", R"("key": "HINT_A_3")", R"("key": "HINT_A_33")", "room.hints.0.key: 'HINT_A_33' is no hint key"},
    {"C_2.json", R"("remarks")", R"("remark")", "room.remark: unknown key"},
    {"A_4_1.json", R"("flag": "DATA_INPUT_REIZOUKO")", R"("flag": "DATA_INPUT_REIZOKO")", "room.codeLock.flag: 'DATA_INPUT_REIZOKO' is no flag"},
    {"J_2.json", R"("start": [0, 0, 0, 0, 0])", R"("start": [0, 0, 0])", "room.codeLock.start: must be one whole number from 0 per wheel of the answer"},
    {"B_1_2.json", R"("box": [398, 700, 218, 64])", R"("box": [398, 700, 318, 64])", "room.drawn.0.box: must be [x, y, width, height] inside the 640 x 800 view"},
};

TEST(rooms_shared_Rows, EveryBadRowIsToldWithItsFileElementAndField) {
    GameScenes scenes;
    for (const RowEdit& e : kBadRows) scenes.files().edit(std::string("scenes/rooms/") + e.file, e.from, e.to);
    std::string errors;
    EXPECT_EQ(scenes.check(errors), 3);
    for (const RowEdit& e : kBadRows) EXPECT_NE(errors.find(rowLine(e) + "\n"), std::string::npos) << rowLine(e) << "\n" << errors;
    EXPECT_NE(errors.find(std::to_string(std::size(kBadRows)) + " problem(s)"), std::string::npos) << errors;
}

// Rows that read well alone but do not fit the view they are in, told once the scene is whole.
class rooms_shared_RowCrossChecks : public ::testing::TestWithParam<RowEdit> {};

TEST_P(rooms_shared_RowCrossChecks, ARowThatDoesNotFitItsViewIsRefused) {
    const RowEdit& e = GetParam();
    GameScenes scenes;
    scenes.files().edit(std::string("scenes/rooms/") + e.file, e.from, e.to);
    std::string errors;
    EXPECT_EQ(scenes.check(errors), 3);
    EXPECT_NE(errors.find(rowLine(e, false) + "\n"), std::string::npos) << rowLine(e, false) << "\n" << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Views, rooms_shared_RowCrossChecks,
    ::testing::Values(
        RowEdit{"A_1.json", R"("reveals": "yunomiImg")", R"("reveals": "tvImg")", "room.doors.0.reveals: 'tvImg' is no pickup's picture"},
        RowEdit{"A_4_1.json", R"("back": "A_4")", R"("back": "A_44")", "room.codeLock.back: 'A_44' is no room of the scene"}),
    [](const ::testing::TestParamInfo<RowEdit>& p) { return "case_" + std::to_string(p.index); });

}  // namespace
