// Rooms I and J: the views against the progress, the hints, and the walk out. (The pillar
// and entrance locks are tested with the other code locks.)
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <utility>

#include "GameTestKit.h"
#include "data/Const.h"
#include "platform/ButtonPress.h"
#include "platform/Engine.h"
#include "platform/View.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::tapRoom;

namespace {

// Throws on a name the view does not have, so an expectation of hidden cannot pass just because an
// element was renamed or misspelt. activeInHierarchy also takes the parents into account: an
// element inside a hidden picture counts as not shown.
bool shown(GameKit& k, const std::string& room, const std::string& element) {
    View* v = k.mgr().room(room)->view()->find(element);
    if (!v) throw std::runtime_error(room + " has no " + element);
    return v->activeInHierarchy();
}

// ---------------------------------------------------------------- views against the progress

struct ViewCase {
    const char* room;
    // Values to write into itemDic and flgDic, by their Const keys. Only the entries listed are
    // set; the rest of the progress stays as the new game has it.
    std::map<std::string, int> items;
    std::map<std::string, int> flags;
    std::map<std::string, bool> expected;  // element → shown
};
// GoogleTest finds this overload by argument lookup and prints it for a failing case, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const ViewCase& r, std::ostream* os) { *os << r.room << " case"; }

class rooms_ij_Views : public ::testing::TestWithParam<ViewCase> {};

// Visits the room twice in one game, first with inverted progress and then with the real values,
// and compares the view after the second visit only.
TEST_P(rooms_ij_Views, RebuiltFromTheTablesOnEveryVisit) {
    const ViewCase& c = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // First visit in the opposite state, so that nothing is left over from the scene file.
    for (auto& [key, v] : c.items) inside(m).itemDic[key] = v == 0 ? 1 : 0;
    // Zero turns into 1 and anything else into 0, so a wanted value of 2 is preceded by 0, and a
    // wanted 0 by 1.
    for (auto& [key, v] : c.flags) inside(m).flgDic[key] = v == 0 ? 1 : 0;
    m.PushRoomBtn(c.room);
    // The room has to be left before the values change: they are written straight into the
    // dictionaries, and it is the next entry that must bring the view into line with them.
    m.PushRoomBtn("A");
    for (auto& [key, v] : c.items) inside(m).itemDic[key] = v;
    for (auto& [key, v] : c.flags) inside(m).flgDic[key] = v;
    m.PushRoomBtn(c.room);
    // Only listed elements are compared. The J case with the geta at 2 and the entrance flag at 0,
    // for example, says nothing about doorBtn.
    for (auto& [element, want] : c.expected) EXPECT_EQ(shown(k, c.room, element), want) << element;
}

using I = std::map<std::string, int>;
using B = std::map<std::string, bool>;
// The cases separate conditions that are easily mixed up. bouDownImg needs the flag at 1 and the
// item still at 0, so item values 1 and 2 both hide it. getaImg in J and J_1 appears at 2 and not
// at 1. doorBtn follows the entrance flag in J, but in J_1 it is there even while the flag is 0.
INSTANTIATE_TEST_SUITE_P(
    States, rooms_ij_Views,
    ::testing::Values(
        ViewCase{"I", I{{Const::ITEM_BOU, 0}}, I{{Const::DATA_INPUT_BOU, 0}},
                 B{{"bouUpImg", true}, {"rInputBtn", true}, {"bouDownImg", false}}},
        ViewCase{"I", I{{Const::ITEM_BOU, 0}}, I{{Const::DATA_INPUT_BOU, 1}},
                 B{{"bouUpImg", false}, {"rInputBtn", false}, {"bouDownImg", true}, {"bouBtn", true}}},
        ViewCase{"I", I{{Const::ITEM_BOU, 1}}, I{{Const::DATA_INPUT_BOU, 1}},
                 B{{"bouUpImg", false}, {"rInputBtn", false}, {"bouDownImg", false}}},
        ViewCase{"I", I{{Const::ITEM_BOU, 2}}, I{{Const::DATA_INPUT_BOU, 1}},
                 B{{"bouUpImg", false}, {"rInputBtn", false}, {"bouDownImg", false}}},
        ViewCase{"J", I{{Const::ITEM_100YEN_NEW, 0}, {Const::ITEM_GETA, 0}}, I{{Const::DATA_INPUT_GENKAN, 0}},
                 B{{"coinImg", true}, {"getaImg", false}, {"doorImg", false}, {"doorBtn", false}, {"rInputBtn", true}}},
        ViewCase{"J", I{{Const::ITEM_100YEN_NEW, 2}, {Const::ITEM_GETA, 1}}, I{{Const::DATA_INPUT_GENKAN, 1}},
                 B{{"coinImg", false}, {"getaImg", false}, {"doorImg", true}, {"doorBtn", true}, {"rInputBtn", false}}},
        ViewCase{"J", I{{Const::ITEM_100YEN_NEW, 1}, {Const::ITEM_GETA, 2}}, I{{Const::DATA_INPUT_GENKAN, 0}},
                 B{{"coinImg", false}, {"getaImg", true}, {"doorImg", false}, {"rInputBtn", true}}},
        ViewCase{"J_1", I{{Const::ITEM_GETA, 1}}, I{{Const::DATA_INPUT_GENKAN, 0}},
                 B{{"getaImg", false}, {"doorImg", false}, {"doorBtn", true}, {"getaBtn", true}}},
        ViewCase{"J_1", I{{Const::ITEM_GETA, 2}}, I{{Const::DATA_INPUT_GENKAN, 1}},
                 B{{"getaImg", true}, {"doorImg", true}, {"doorBtn", true}}},
        ViewCase{"J_3", I{{Const::ITEM_100YEN_NEW, 0}}, I{}, B{{"coinImg", true}, {"coinBtn", true}}},
        ViewCase{"J_3", I{{Const::ITEM_100YEN_NEW, 1}}, I{}, B{{"coinImg", false}, {"coinBtn", false}}},
        ViewCase{"J_3", I{{Const::ITEM_100YEN_NEW, 2}}, I{}, B{{"coinImg", false}, {"coinBtn", false}}}),
    [](const ::testing::TestParamInfo<ViewCase>& p) {
        std::string n = p.param.room;
        for (auto& [key, v] : p.param.items) n += "_" + std::string(key).substr(5) + "_" + std::to_string(v);
        for (auto& [key, v] : p.param.flags) n += "_" + std::string(key).substr(5) + "_" + std::to_string(v);
        return mz::test::testName(n);
    });

// ---------------------------------------------------------------- hints

struct HintCase {
    const char* room;
    // Sent as the argument of pushHintBtn and counted from 0.
    int index;
    const char* text;  // nullptr: the button answers nothing
    const char* key;   // nullptr: free
};
void PrintTo(const HintCase& r, std::ostream* os) { *os << r.room << " hint " << r.index; }

class rooms_ij_Hints : public ::testing::TestWithParam<HintCase> {};

// Follows one of three paths: no text means that neither window opens, text without a key opens
// the hint window directly, and text with a key offers the video first and is then tapped again
// after unlocking.
TEST_P(rooms_ij_Hints, FreeOrOfferedAsTheTableSays) {
    const HintCase& c = GetParam();
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn(c.room);
    ASSERT_TRUE(tapRoom(k, c.room, "pushHintBtn", std::to_string(c.index)));
    // Has to come before the key check, because a row without text has no key either and would
    // otherwise be taken for a free hint. The tap itself must still have been accepted above.
    if (!c.text) {
        EXPECT_FALSE(inside(m).hintWindow->activeInHierarchy());
        EXPECT_FALSE(inside(m).movieWindow->activeInHierarchy());
        return;
    }
    if (!c.key) {
        EXPECT_TRUE(inside(m).hintWindow->activeInHierarchy());
        EXPECT_EQ(inside(m).hintText->textString(), c.text);
        return;
    }
    EXPECT_TRUE(inside(m).movieWindow->activeInHierarchy());
    EXPECT_FALSE(inside(m).hintWindow->activeInHierarchy());
    EXPECT_EQ(inside(m).hintIndex, c.key);
    // The text is already waiting while the video is only on offer; the hint window stays closed
    // until the hint is unlocked.
    EXPECT_EQ(m.pendingHintText(), c.text);
    // Once unlocked it opens at once.
    ASSERT_TRUE(k.tap("PushRootBtn", "13"));
    // Unlocks the hint directly, so no video has to play in the test. The same button with the
    // same index must then take the other path.
    m.updateHint(c.key, 1, true);
    ASSERT_TRUE(tapRoom(k, c.room, "pushHintBtn", std::to_string(c.index)));
    EXPECT_TRUE(inside(m).hintWindow->activeInHierarchy());
    EXPECT_EQ(inside(m).hintText->textString(), c.text);
}

// Each pair of room and index occurs once, which is enough to keep the generated names unique.
INSTANTIATE_TEST_SUITE_P(
    Table, rooms_ij_Hints,
    ::testing::Values(HintCase{"I", 0, nullptr, nullptr},
                      HintCase{"I_1", 0, "このたびはおこしいただきありがとうござい", nullptr},
                      HintCase{"I_1", 1, "各列から1文字ずつ", Const::HINT_I_1_A},
                      HintCase{"I_1", 2, "障子はやぶるものです", Const::HINT_I_1_B},
                      HintCase{"J", 0, "よーーーくみましょう", nullptr},
                      HintCase{"J", 1, "右下に何か挟まってます", Const::HINT_J},
                      HintCase{"J_1", 0, "裸足で出るのはちょっと", nullptr},
                      HintCase{"J_1", 1, "下駄を探しましょう", Const::HINT_J_1},
                      HintCase{"J_2", 0, "何かに映ります", nullptr},
                      HintCase{"J_2", 1, "テレビ", Const::HINT_J_2_A},
                      HintCase{"J_2", 2, "リモコンでチャンネルを変えましょう", Const::HINT_J_2_B},
                      HintCase{"J_3", 0, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<HintCase>& p) { return std::string(p.param.room) + "_hint_" + std::to_string(p.param.index); });

// A plain TEST beside the parameterised suite of the same name: it has no GetParam, and the table
// cases run under the prefix Table, so the two do not collide.
TEST(rooms_ij_Hints, HintModeGovernsEveryButtonAtOnce) {
    const std::map<std::string, std::vector<std::string>> buttons{
        {"I", {"hintBtn1"}},
        {"I_1", {"hintBtn1", "hintBtn2", "hintBtn3"}},
        {"J", {"hintBtn1", "hintBtn2"}},
        {"J_1", {"hintBtn1", "hintBtn2"}},
        {"J_2", {"hintBtn1", "hintBtn2", "hintBtn3"}},
        {"J_3", {"hintBtn1"}}};
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // One game serves all the rooms, so the hint mode carries over from one round to the next.
    // Each round expects it on at the start and must leave it on at the end.
    for (auto& [room, names] : buttons) {
        SCOPED_TRACE(room);
        m.PushRoomBtn(room);
        for (auto& n : names) EXPECT_TRUE(shown(k, room, n)) << n;
        m.PushSettingBtn(4);  // hint mode off, from the settings window
        // Checked without leaving the room: the setting has to reach the view that is already
        // open.
        for (auto& n : names) EXPECT_FALSE(shown(k, room, n)) << n;
        m.PushRoomBtn("A");
        m.PushRoomBtn(room);
        // Entering the room again rebuilds its view, which must not bring the buttons back while
        // the mode is off.
        for (auto& n : names) EXPECT_FALSE(shown(k, room, n)) << n;
        // Turns the mode on again, both to see the buttons return in the open room and because the
        // next round begins by expecting them.
        m.PushSettingBtn(3);
        for (auto& n : names) EXPECT_TRUE(shown(k, room, n)) << n;
    }
}

// ---------------------------------------------------------------- the walk out

struct ExitCase {
    const char* room;
    const char* key;
};
void PrintTo(const ExitCase& r, std::ostream* os) { *os << r.room << " " << r.key; }

class rooms_ij_Escape : public ::testing::TestWithParam<ExitCase> {};

// The fade covers the doorway, so the ending is asked for once, however often it is tapped.
TEST_P(rooms_ij_Escape, OneFadeOneEnding) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // The geta at 2 and the entrance flag at 1 are set before the room is entered, so that the
    // view is built with the way out open.
    inside(m).itemDic[Const::ITEM_GETA] = 2;
    inside(m).flgDic[Const::DATA_INPUT_GENKAN] = 1;
    m.PushRoomBtn(GetParam().room);
    ASSERT_TRUE(tapRoom(k, GetParam().room, "pushEvent", GetParam().key));
    k.frames(1);
    // One frame after the first tap the fade image is up and the same button no longer takes a
    // press.
    EXPECT_FALSE(tapRoom(k, GetParam().room, "pushEvent", GetParam().key));
    EXPECT_TRUE(inside(m).fadeImg->activeInHierarchy());
    // Together with the next wait this brackets the scene change: still GameScene about 1.9
    // seconds after the tap, EndingScene by about 2.1.
    k.seconds(1.9);
    EXPECT_EQ(k.engine().scene()->name(), "GameScene");
    k.seconds(0.2);
    EXPECT_EQ(k.engine().scene()->name(), "EndingScene");
}

// Both views of the entrance lead out through the same event key, and each must behave alike.
INSTANTIATE_TEST_SUITE_P(Doorways, rooms_ij_Escape,
                         ::testing::Values(ExitCase{"J", "DOOR"}, ExitCase{"J_1", "DOOR"}),
    [](const ::testing::TestParamInfo<ExitCase>& p) { return std::string(p.param.room); });

}  // namespace
