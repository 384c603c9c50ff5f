// Navigation, ambient messages, the bell, and the message line's timing.
#include <gtest/gtest.h>

#include <ostream>

#include "GameTestKit.h"
#include "data/Const.h"
#include "core/RoomRootMgr.h"
#include "services/SoundMgr.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::testName;

namespace {

// One row: the two flag values set before the room is entered, then what entering must give. An
// empty message means that no text may be visible.
struct Ambient {
    int phone, tonari;
    const char* room;
    const char* message;
    bool tonariSound;
};
// GoogleTest finds PrintTo by the type of its argument, so it has to stay in the namespace of
// Ambient; without it a failure would print the raw bytes of the row.
void PrintTo(const Ambient& r, std::ostream* os) { *os << "phone " << r.phone << " tonari " << r.tonari << " in " << r.room; }

class AmbientMessage : public ::testing::TestWithParam<Ambient> {};

TEST_P(AmbientMessage, FollowsTheFlags) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    // The flags come before the move because entering the room is what brings up the message.
    m.updateFlg(Const::DATA_PHONE, GetParam().phone);
    m.updateFlg(Const::DATA_TONARI, GetParam().tonari);
    // Cleared just before the move, so the sound check at the end counts what entering the room
    // played and nothing earlier.
    k.app().audio().clearLog();
    m.PushRoomBtn(GetParam().room);
    EXPECT_EQ(m.currentRoomKey(), GetParam().room);
    // Visibility is judged by alpha. In the rows without a message the text itself is not checked.
    float alpha = inside(m).messageText->color().a;
    if (*GetParam().message) {
        EXPECT_EQ(inside(m).messageText->textString(), GetParam().message);
        EXPECT_FLOAT_EQ(alpha, 1.0f);
    } else {
        EXPECT_FLOAT_EQ(alpha, 0.0f);
    }
    EXPECT_EQ(k.logged("play GAME_TONARI"), GetParam().tonariSound);
}

// With the neighbours' flag at 1 and the phone at 0, B, B_1 and B_1_2 all give the message, but
// the sound is expected in B_1_2 alone. The name is built from all three inputs, since GoogleTest
// needs a different name for each row.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmbientMessage,
    ::testing::Values(Ambient{1, 0, "A_1", "ずーっと、電話が鳴っている", false},
                      Ambient{1, 0, "A_1_2", "ずーっと、電話が鳴っている", false},
                      Ambient{1, 1, "B", "", false},  // the telephone case excludes the neighbours
                      Ambient{1, 1, "B_1_2", "", false}, Ambient{0, 1, "B", "なんか、隣の部屋が騒がしいな", false},
                      Ambient{0, 1, "B_1", "なんか、隣の部屋が騒がしいな", false},
                      Ambient{0, 1, "B_1_2", "なんか、隣の部屋が騒がしいな", true},
                      Ambient{2, 2, "B_1_2", "", false}, Ambient{0, 0, "A_1", "", false}),
    [](const ::testing::TestParamInfo<Ambient>& p) { return testName("phone_" + std::to_string(p.param.phone) + "_tonari_" + std::to_string(p.param.tonari) + "_in_" + p.param.room); });

// Leaving with the bell ringing: which ways stop it.
struct BellCase {
    // The room that is left, the way out of it, and whether the bell must stop on that way.
    const char* from;
    bool byBackArrow;
    bool stops;
};
void PrintTo(const BellCase& r, std::ostream* os) { *os << r.from << (r.byBackArrow ? " by the back arrow" : " by a hotspot"); }

class BellStop : public ::testing::TestWithParam<BellCase> {};

TEST_P(BellStop, StopsOnlyWhereItShould) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.updateFlg(Const::DATA_PHONE, 1);
    k.settle();
    m.PushRoomBtn(GetParam().from);
    // The bell is started by hand, so there is something to stop in each room; clearing the log
    // afterwards leaves just what leaving the room does.
    inside(m).soundMgr->playSE(SoundMgr::GAME_PHONE_BELL);
    k.app().audio().clearLog();
    // The back arrow is a real tap on its button, while a hotspot is stood in for by calling
    // PushRoomBtn directly with room A.
    if (GetParam().byBackArrow) ASSERT_TRUE(k.tap("PushRootBtn", "2"));
    else m.PushRoomBtn("A");
    EXPECT_EQ(k.logged("stop GAME_PHONE_BELL"), GetParam().stops);
}

// Leaving B_1_2 stops the bell either way; leaving A_1_2 stops it by the back arrow but not by a
// hotspot.
INSTANTIATE_TEST_SUITE_P(Cases, BellStop,
                         ::testing::Values(BellCase{"B_1_2", true, true}, BellCase{"B_1_2", false, true},
                                           BellCase{"A_1_2", true, true}, BellCase{"A_1_2", false, false}),
    [](const ::testing::TestParamInfo<BellCase>& p) { return std::string(p.param.from) + (p.param.byBackArrow ? "_by_the_back_arrow" : "_by_a_hotspot"); });

// The phone flag keeps its starting 0 here, so entering B_1_2 starts the neighbours' sound, and
// the back arrow must stop it and lead to B_1.
TEST(Navigation, BackArrowStopsTheNeighboursOnlyWithoutTheBell) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.updateFlg(Const::DATA_TONARI, 1);
    m.PushRoomBtn("B_1_2");
    ASSERT_TRUE(k.logged("play GAME_TONARI"));
    ASSERT_TRUE(k.tap("PushRootBtn", "2"));
    EXPECT_TRUE(k.logged("stop GAME_TONARI"));
    EXPECT_EQ(m.currentRoomKey(), "B_1");
}

TEST(Navigation, ArrowsFollowTheNeighbours) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    EXPECT_TRUE(inside(m).buttonL->shown());
    EXPECT_TRUE(inside(m).buttonR->shown());
    EXPECT_FALSE(inside(m).buttonB->shown());
    ASSERT_TRUE(k.tap("PushRootBtn", "3"));
    EXPECT_EQ(m.currentRoomKey(), "B");
    ASSERT_TRUE(k.tap("PushRootBtn", "1"));
    // The first tap goes from B back to A, the second from A on to D, so the walls are joined in a
    // ring.
    ASSERT_TRUE(k.tap("PushRootBtn", "1"));
    EXPECT_EQ(m.currentRoomKey(), "D");
    m.PushRoomBtn("A_1");
    EXPECT_FALSE(inside(m).buttonL->shown());
    EXPECT_TRUE(inside(m).buttonB->shown());
    ASSERT_TRUE(k.tap("PushRootBtn", "2"));
    EXPECT_EQ(m.currentRoomKey(), "A");
    // Only one room view is shown at a time.
    int shown = 0;
    // Each shown child adds 1, so a room left visible behind the current one would make the sum 2.
    for (auto& c : inside(m).roomRootObj->children()) shown += c->shown();
    EXPECT_EQ(shown, 1);
}

TEST(Navigation, RouteLockSilencesTheArrowsUntilTheWindowCloses) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // UPDATE_GET opens the item's detail window and clears rootFlg. The two direct calls that
    // follow go past the covered buttons and so test the flag itself: neither the room nor the
    // settings window may change.
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET);
    m.PushRootBtn(3);
    m.PushRootBtn(4);
    EXPECT_EQ(m.currentRoomKey(), "A");
    EXPECT_FALSE(inside(m).settingWindow->shown());
    EXPECT_FALSE(k.tap("PushRootBtn", "3"));  // the window covers the arrow
    // Button 5 closes the detail window, and closing also sets rootFlg again, drops the selection
    // and empties detailItem. The arrow tapped next works because of that.
    ASSERT_TRUE(k.tap("PushRootBtn", "5"));
    EXPECT_TRUE(inside(m).rootFlg);
    EXPECT_EQ(inside(m).selItemIndex, -1);
    EXPECT_EQ(inside(m).detailItem, "");
    ASSERT_TRUE(k.tap("PushRootBtn", "3"));
    EXPECT_EQ(m.currentRoomKey(), "B");
}

// Four ways in are tried while the lock is on: an arrow, a hotspot, the way back and an item slot.
// They are called directly, since the arrows are hidden, and the room must still be A.
TEST(Navigation, OperationLockSilencesNavigation) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.setSousaFlg(false);
    EXPECT_FALSE(inside(m).arrowObj->shown());
    m.PushRootBtn(3);
    m.PushRoomBtn("A_1");
    m.showBackRoom();
    m.PushItemBtn(0);
    EXPECT_EQ(m.currentRoomKey(), "A");
    m.setSousaFlg(true);
    EXPECT_TRUE(inside(m).arrowObj->shown());
}

TEST(MessageLine, ThreeSecondsThenOneSecondFade) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.showMessage("テスト");
    // The checks fall at 2.95 s, 3.50 s and 4.05 s: just before the fade, in the middle of it and
    // just after its end. The middle one tests a range, so it doesn't depend on the exact frame.
    k.seconds(2.95);
    EXPECT_FLOAT_EQ(inside(m).messageText->color().a, 1.0f);
    k.seconds(0.55);
    float mid = inside(m).messageText->color().a;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    k.seconds(0.55);
    EXPECT_FLOAT_EQ(inside(m).messageText->color().a, 0.0f);
    // The fade changes alpha and must leave the red part of the colour as it was.
    EXPECT_EQ(inside(m).messageText->color().r, 1.0f);
}

TEST(MessageLine, ANewMessageRestartsTheFullTime) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.showMessage("一つ目");
    k.seconds(2.0);
    m.showMessage("二つ目");
    // This is 4.95 s after the first message, whose own time would have ended at 4 s, but 2.95 s
    // after the second, which must still be at full strength. Another 1.1 s makes 4.05 s and ends
    // its fade.
    k.seconds(2.95);
    EXPECT_EQ(inside(m).messageText->textString(), "二つ目");
    EXPECT_FLOAT_EQ(inside(m).messageText->color().a, 1.0f);
    k.seconds(1.1);
    EXPECT_FLOAT_EQ(inside(m).messageText->color().a, 0.0f);
}

TEST(MessageLine, RoomChangeClearsItAtOnce) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.showMessage("消える");
    k.seconds(1.0);
    m.PushRoomBtn("A_1");
    EXPECT_FLOAT_EQ(inside(m).messageText->color().a, 0.0f);
    // Counted from showMessage this is 4.5 s, past the end of the whole 4 s run, so each stage of
    // the old timing has had its chance to touch the text.
    k.seconds(3.5);  // the old fade must not bring it back
    EXPECT_FLOAT_EQ(inside(m).messageText->color().a, 0.0f);
}

}  // namespace
