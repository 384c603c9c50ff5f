// Wall A of the guest room: the TV across its four views, the call, and the wheel lock the
// code locks share.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "GameTestKit.h"
#include "data/Const.h"
#include "platform/ButtonPress.h"
#include "platform/View.h"
#include "rooms/a/RoomMgr_A_1_2.h"
#include "rooms/common/WheelLock.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::tapRoom;

namespace {

// ---------------------------------------------------------------- the TV in four views

struct TvRow {
    // The four values are written straight into the game's dictionaries, so a row can describe
    // states in any order of play, such as the second coin without the first.
    int yen, tana, yenNew, remote;
    // When this is false the test does not compare aSprite, so those rows leave it empty.
    bool aShown;
    const char* aSprite;  // A's tvImg when shown
    const char* a1Sprite;
    const char* a11Says;  // tapping the screen in A_1_1 with nothing selected
    const char* a5Sprite;  // nullptr: hidden
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TvRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const TvRow& r, std::ostream* os) { *os << "yen " << r.yen << " tana " << r.tana << " new yen " << r.yenNew << " remote " << r.remote; }

class rooms_a_TvAcrossViews : public ::testing::TestWithParam<TvRow> {};

// One game visits A, A_1, A_1_1 and A_5 in turn while the test writes no further progress, so the
// four views are all checked against the same row.
TEST_P(rooms_a_TvAcrossViews, EachViewReadsTheProgress) {
    const TvRow& row = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // The progress goes in before the first PushRoomBtn, because each view is checked right after
    // it is entered.
    inside(m).itemDic[Const::ITEM_100YEN] = row.yen;
    inside(m).itemDic[Const::ITEM_100YEN_NEW] = row.yenNew;
    inside(m).itemDic[Const::ITEM_REMOTE] = row.remote;
    inside(m).flgDic[Const::DATA_INPUT_TANA] = row.tana;

    m.PushRoomBtn("A");
    View* aTv = m.room("A")->view()->find("tvImg");
    EXPECT_EQ(aTv->activeInHierarchy(), row.aShown);
    if (row.aShown) {
        EXPECT_EQ(aTv->sprite(), row.aSprite);
    }

    m.PushRoomBtn("A_1");
    // A_1 is checked by picture alone: a dead screen here is the tv_dark picture, whereas A hides
    // its tvImg.
    EXPECT_EQ(m.room("A_1")->view()->find("tvImg")->sprite(), row.a1Sprite);

    m.PushRoomBtn("A_1_1");
    // The message check below means something only if the tap reached a button, so a miss ends the
    // test here.
    ASSERT_TRUE(tapRoom(k, "A_1_1", "pushEvent", "TV"));
    EXPECT_EQ(inside(m).messageText->textString(), row.a11Says);

    m.PushRoomBtn("A_5");
    View* a5Tv = m.room("A_5")->view()->find("tvImg");
    EXPECT_EQ(a5Tv->activeInHierarchy(), row.a5Sprite != nullptr);
    // A null a5Sprite stands for a hidden picture and must not reach the comparison.
    if (row.a5Sprite) {
        EXPECT_EQ(a5Tv->sprite(), row.a5Sprite);
    }
}

// The four numbers form the test name, for example yen_2_tana_1_new_yen_2_remote_0. GoogleTest
// needs unique names, so two rows must not share all four values.
INSTANTIATE_TEST_SUITE_P(
    Progress, rooms_a_TvAcrossViews,
    ::testing::Values(
        TvRow{0, 0, 0, 0, false, "", "rooms/a/A_1/tv_dark", "何も映ってない", nullptr},
        TvRow{2, 0, 0, 0, true, "rooms/a/A/tv_bars", "rooms/a/A_1/tv_bars", "放送してないじゃん",
              "rooms/a/A_5/tv_caption"},
        // Colour lock solved: dark again until the second coin.
        TvRow{2, 1, 0, 0, false, "", "rooms/a/A_1/tv_dark", "何も映ってない", nullptr},
        TvRow{2, 1, 2, 0, true, "rooms/a/A/tv_bars", "rooms/a/A_1/tv_bars", "さっきと同じだ",
              "rooms/a/A_5/tv_caption"},
        TvRow{2, 1, 2, 2, true, "rooms/a/A/tv_channel", "rooms/a/A_1/tv_channel",
              "100円入れないと外出れないのかよ！", "rooms/a/A_5/tv_channel"},
        // The second coin before the first: the caption view follows a rule of its own.
        TvRow{0, 0, 2, 0, false, "", "rooms/a/A_1/tv_dark", "何も映ってない", "rooms/a/A_5/tv_caption"}),
    [](const ::testing::TestParamInfo<TvRow>& p) { return "yen_" + std::to_string(p.param.yen) + "_tana_" + std::to_string(p.param.tana) + "_new_yen_" + std::to_string(p.param.yenNew) + "_remote_" + std::to_string(p.param.remote); });

// ---------------------------------------------------------------- the call

TEST(rooms_a_PhoneCall, LinesSpeakersAndAlignment) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    ASSERT_TRUE(pickUpThePhone(k));
    auto* phone = dynamic_cast<RoomMgr_A_1_2*>(m.room("A_1_2"));
    ASSERT_NE(phone, nullptr);
    k.seconds(3.6);

    // The three arrays are indexed by line number and must grow together with LINE_COUNT. The
    // lines with breaks, 2 and 5, are also the ones aligned left.
    const char* speakers[] = {"（ 女将さん ）", "（ 男 ）", "（ 女将さん ）", "（ 男 ）", "（ 女将さん ）", "（ 男 ）"};
    const HAlign align[] = {HAlign::Center, HAlign::Center, HAlign::Left, HAlign::Center, HAlign::Center, HAlign::Left};
    const int breaks[] = {0, 0, 1, 0, 0, 2};
    for (int i = 0; i < RoomMgr_A_1_2::LINE_COUNT; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            ASSERT_TRUE(tapRoom(k, "A_1_2", "pushEvent", "NEXT"));
            EXPECT_FALSE(tapRoom(k, "A_1_2", "pushEvent", "NEXT"));  // hidden while the line changes
            // The wait must outlast the change of line, or the NEXT tap of the following pass
            // would find no button.
            k.seconds(2.6);
        }
        const std::string& text = phone->pMessageText->textString();
        EXPECT_EQ(text, phone->line(i));
        EXPECT_EQ(phone->pNameText->textString(), speakers[i]);
        EXPECT_EQ(phone->speaker(i), speakers[i]);
        EXPECT_EQ(phone->pMessageText->text()->halign, align[i]);
        EXPECT_EQ(phone->pMessageText->text()->valign, VAlign::Middle);
        EXPECT_EQ(int(std::count(text.begin(), text.end(), '\n')), breaks[i]);
        EXPECT_FALSE(m.getSousaFlg());
    }
    // Her line ends with the phrase the guest wonders about afterwards.
    const std::string phrase = "マヌケなタヌキとバトル";
    // This check has to accompany the next one: for a missing phrase rfind returns npos, the
    // largest value, which would pass as lying after the line break.
    EXPECT_NE(phone->line(2).find(phrase), std::string::npos);
    EXPECT_GT(phone->line(2).rfind(phrase), phone->line(2).find('\n'));
    // The loop tapped NEXT once for each line after the first, so this tap falls on the last line
    // and ends the call.
    ASSERT_TRUE(tapRoom(k, "A_1_2", "pushEvent", "NEXT"));
    k.seconds(1.1);
    EXPECT_EQ(inside(m).flgDic[Const::DATA_PHONE], 2);
    EXPECT_TRUE(m.getSousaFlg());
}

// A tap in the very frame the view first shows must not lose the window to start-up.
TEST(rooms_a_PhoneCall, PickingUpAtOnceKeepsTheWindow) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    ASSERT_TRUE(pickUpThePhone(k));
    // Two frames are enough to show whether start-up hides the window again; the longer wait below
    // shows that the call still runs on to its next button.
    k.frames(2);
    auto* phone = dynamic_cast<RoomMgr_A_1_2*>(m.room("A_1_2"));
    EXPECT_TRUE(phone->phoneWindowObj->activeInHierarchy());
    k.seconds(3.6);
    EXPECT_TRUE(phone->pNextBtn->activeInHierarchy());
}

// ---------------------------------------------------------------- the shared wheel lock

struct WheelFixture {
    View root{"root"};
    // These are borrowed pointers: root owns the views, so they are valid only as long as the
    // fixture lives.
    std::vector<View*> wheels;
    WheelFixture(int n) {
        for (int i = 0; i < n; ++i) {
            auto v = std::make_unique<View>("w" + std::to_string(i));
            v->image() = ImageComp{};
            wheels.push_back(root.addChild(std::move(v)));
        }
    }
};

TEST(rooms_a_WheelLock, TurnsWrapsAndReportsEveryTurn) {
    WheelFixture f(3);
    std::vector<std::string> faces{"a", "b", "c"};
    std::vector<int> values;
    // The lock keeps its state in the caller's vector, which therefore has to outlive it.
    WheelLock lock(f.wheels, faces, values);
    lock.reset({0, 2, 1}, true);
    EXPECT_EQ(f.wheels[1]->sprite(), "c");
    std::vector<std::vector<int>> seen;
    // The callback is set after reset, so only turns are recorded. Each entry is a copy, since the
    // next turn changes the values.
    lock.onTurn = [&](const std::vector<int>& v) { seen.push_back(v); };
    // Wheel 1 stands at 2, the last of three faces, so one turn wraps it to 0 and shows "a".
    EXPECT_TRUE(lock.turn("1"));
    EXPECT_EQ(f.wheels[1]->sprite(), "a");
    EXPECT_TRUE(lock.turn("0"));
    EXPECT_EQ(f.wheels[0]->sprite(), "b");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(seen[1], (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(lock.reads({1, 0, 1}));
}

TEST(rooms_a_WheelLock, KeysNamingNoWheelChangeNothing) {
    WheelFixture f(4);
    std::vector<std::string> faces{"0", "1", "2"};
    std::vector<int> values;
    WheelLock lock(f.wheels, faces, values);
    // Starting at 1 instead of 0 means that a wheel wrongly set back to 0 would also be noticed.
    lock.reset({1, 1, 1, 1}, false);
    int calls = 0;
    lock.onTurn = [&](const std::vector<int>&) { ++calls; };
    // With four wheels "4" is the first index past the end. "1a" and " 1" would pass a lenient
    // number parser as 1, and the last key is too large for a 32-bit int.
    for (const char* bad : {"", "4", "-1", "x", "1a", " 1", "99999999999"}) EXPECT_FALSE(lock.turn(bad)) << bad;
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lock.values(), (std::vector<int>{1, 1, 1, 1}));
}

TEST(rooms_a_WheelLock, ColourPanelsAndWheelsOfTheirOwn) {
    WheelFixture f(2);
    std::vector<Color> colours{{0, 1, 0, 1}, {1, 0, 1, 1}};
    std::vector<int> values;
    WheelLock panels(f.wheels, colours, values);
    panels.reset({0, 0}, true);
    EXPECT_EQ(f.wheels[0]->color(), (Color{0, 1, 0, 1}));
    panels.turn("0");
    EXPECT_EQ(f.wheels[0]->color(), (Color{1, 0, 1, 1}));
    // With two colours the second turn goes from 1 back to 0, read here through the caller's own
    // vector.
    panels.turn("0");
    EXPECT_EQ(values[0], 0);

    WheelFixture g(2);
    std::vector<std::string> digits{"d0", "d1", "d2"};
    std::vector<int> v2;
    WheelLock mixed(g.wheels, digits, v2);
    // Wheel 1 gets a list of two faces while wheel 0 keeps the three shared digits.
    mixed.setWheelFaces(1, {"A", "B"});
    mixed.reset({0, 0}, true);
    EXPECT_EQ(mixed.valueCount(0), 3);
    EXPECT_EQ(mixed.valueCount(1), 2);
    // Two turns take wheel 1 from 0 to 1 and back to 0. Had it wrapped at the shared count of
    // three, it would stand at 2.
    mixed.turn("1");
    mixed.turn("1");
    EXPECT_EQ(g.wheels[1]->sprite(), "A");
    EXPECT_EQ(v2[1], 0);
}

}  // namespace
