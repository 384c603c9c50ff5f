// Walls C and D of the guest room: the futon seen through the bedroom door, the key door and
// the tea table seen close up and from afar.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "GameTestKit.h"
#include "data/Const.h"
#include "platform/ButtonPress.h"
#include "platform/View.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::tapRoom;

namespace {

View* element(GameKit& k, const std::string& room, const std::string& name) {
    return k.mgr().room(room)->view()->find(name);
}

int countLogged(GameKit& k, const std::string& entry) {
    auto& log = k.soundLog();
    return int(std::count(log.begin(), log.end(), entry));
}

// ---------------------------------------------------------------- the futon through the door

TEST(rooms_cd_BedroomDoor, TheFutonShowsOnlyThroughTheOpenDoor) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    View* futon = element(k, "C", "futonImg");
    View* door = element(k, "C", "doorImg");

    inside(m).itemDic[Const::ITEM_FUTON] = 2;
    m.PushRoomBtn("C");
    EXPECT_FALSE(futon->activeInHierarchy()) << "laid out, but the door is shut";

    inside(m).flgDic[Const::DATA_INPUT_DOOR_BED] = 1;
    inside(m).itemDic[Const::ITEM_FUTON] = 1;
    m.PushRoomBtn("C");
    EXPECT_TRUE(door->activeInHierarchy());
    EXPECT_FALSE(futon->activeInHierarchy()) << "not laid out yet";

    inside(m).itemDic[Const::ITEM_FUTON] = 2;
    m.PushRoomBtn("C");
    EXPECT_TRUE(futon->activeInHierarchy());

    // With the door shut again the futon picture is left as it was.
    inside(m).flgDic[Const::DATA_INPUT_DOOR_BED] = 0;
    m.PushRoomBtn("C");
    EXPECT_FALSE(door->activeInHierarchy());
    EXPECT_TRUE(futon->shown());
}

// ---------------------------------------------------------------- the key door

TEST(rooms_cd_KeyDoor, ASecondTapWhileTheKeyTurnsStartsNothing) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("D_1");
    ASSERT_TRUE(m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET));
    m.PushRootBtn(5);
    ASSERT_TRUE(k.tap("PushItemBtn", "0"));
    ASSERT_TRUE(m.isSelected(Const::ITEM_KEY));
    k.app().audio().clearLog();

    auto* room = m.room("D_1");
    ASSERT_TRUE(tapRoom(k, "D_1", "pushEvent", "KEY"));
    // The picture of the key covers the keyhole ...
    EXPECT_FALSE(tapRoom(k, "D_1", "pushEvent", "KEY"));
    k.seconds(0.5);
    // ... and the room refuses a tap that comes through all the same.
    room->pushEvent("KEY");
    k.seconds(2.0);
    room->pushEvent("KEY");
    k.seconds(1.0);
    EXPECT_EQ(m.currentRoomKey(), "D");
    EXPECT_EQ(inside(m).itemDic[Const::ITEM_KEY], 2);
    EXPECT_TRUE(m.getSousaFlg());
    k.seconds(3.0);
    EXPECT_EQ(countLogged(k, "play GAME_KEY"), 1);
    EXPECT_EQ(countLogged(k, "play GAME_DOOR"), 1);
    EXPECT_EQ(m.currentRoomKey(), "D");
}

// ---------------------------------------------------------------- the tea table

struct TableRow {
    int set, cup, can;  // item states
    int picture;        // index into the table pictures, -1 for the empty table
};
void PrintTo(const TableRow& r, std::ostream* os) { *os << "set " << r.set << " cup " << r.cup << " can " << r.can; }

class rooms_cd_TeaTable : public ::testing::TestWithParam<TableRow> {};

// Whatever lies on the table, D shows from afar what D_2 shows close up.
TEST_P(rooms_cd_TeaTable, BothViewsShowTheSameTable) {
    const TableRow& row = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    inside(m).itemDic[Const::ITEM_OCHA_SET] = row.set;
    inside(m).itemDic[Const::ITEM_YUNOMI] = row.cup;
    inside(m).itemDic[Const::ITEM_OCHA_CAN] = row.can;

    for (const char* room : {"D", "D_2"}) {
        SCOPED_TRACE(room);
        m.PushRoomBtn(room);
        View* table = element(k, room, "ochaImg");
        ASSERT_EQ(table->activeInHierarchy(), row.picture >= 0);
        if (row.picture >= 0) {
            EXPECT_EQ(table->sprite(), std::string("rooms/d/") + room + "/ocha_" + std::to_string(row.picture));
        }
    }
    bool brewed = row.picture == 3;
    EXPECT_EQ(element(k, "D_2", "ochaBtn")->activeInHierarchy(), !brewed);
    EXPECT_EQ(element(k, "D_2", "ochaUpBtn")->activeInHierarchy(), brewed);
    EXPECT_EQ(element(k, "D_2", "hintBtn3")->activeInHierarchy(), brewed);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, rooms_cd_TeaTable,
    ::testing::Values(TableRow{0, 0, 0, -1}, TableRow{1, 1, 1, -1},  // held is not on the table
                      TableRow{2, 0, 0, 0}, TableRow{2, 2, 0, 1}, TableRow{2, 0, 2, 2}, TableRow{2, 2, 2, 3},
                      TableRow{0, 2, 0, 4}, TableRow{1, 2, 2, 4},
                      // a canister without the set is never drawn on its own
                      TableRow{0, 0, 2, -1}),
    [](const ::testing::TestParamInfo<TableRow>& p) { return "set_" + std::to_string(p.param.set) + "_cup_" + std::to_string(p.param.cup) + "_can_" + std::to_string(p.param.can); });

// Once put down, a thing stays on the table for the rest of the scene's life.
TEST(rooms_cd_TeaTable, TheTableKeepsWhatWasPutDown) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    inside(m).itemDic[Const::ITEM_OCHA_SET] = 2;
    m.PushRoomBtn("D_2");
    inside(m).itemDic[Const::ITEM_OCHA_SET] = 0;
    m.PushRoomBtn("D");
    m.PushRoomBtn("D_2");
    View* table = element(k, "D_2", "ochaImg");
    EXPECT_TRUE(table->activeInHierarchy());
    EXPECT_EQ(table->sprite(), "rooms/d/D_2/ocha_0");
}

}  // namespace
