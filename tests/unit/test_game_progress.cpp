// Progress store: update operations, stored lists, fall-backs and the play time.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "GameTestKit.h"
#include "data/Const.h"
#include "data/StoredLists.h"
#include "services/SoundMgr.h"

using namespace mz;
using mz::test::GameKit;
using mz::test::testName;

namespace {

// Seven different items, one more than the six slots of the bar; the last one, ITEM_GETA, is the
// one that gets refused.
const char* kItems[] = {Const::ITEM_YUNOMI, Const::ITEM_OCHA_SET, Const::ITEM_OCHA_CAN,
                        Const::ITEM_100YEN, Const::ITEM_FUTON,    Const::ITEM_HANDLE,
                        Const::ITEM_GETA};

TEST(GameProgress, FullBarRefusesAndChangesNothing) {
    GameKit k;
    k.start();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(k.mgr().updateValue(kItems[i], GameMgr::UPDATE_GET_SILENT));
    // Both stored lists are copied before the refused call, so the test can show that nothing was
    // written and not just that the memory is unchanged.
    std::string item = k.pref("ITEM"), having = k.pref("HAVING");
    k.app().audio().clearLog();
    // A refusal returns false and shows its message, but plays no sound and opens no window,
    // although UPDATE_GET does both when the item is taken.
    EXPECT_FALSE(k.mgr().updateValue(Const::ITEM_GETA, GameMgr::UPDATE_GET));
    EXPECT_EQ(inside(k.mgr()).messageText->textString(), "これ以上持てないや。。。");
    EXPECT_EQ(k.pref("ITEM"), item);
    EXPECT_EQ(k.pref("HAVING"), having);
    EXPECT_EQ(inside(k.mgr()).itemDic[Const::ITEM_GETA], 0);
    EXPECT_TRUE(k.soundLog().empty());
    EXPECT_FALSE(inside(k.mgr()).itemDetailWindow->shown());
}

TEST(GameProgress, SlotsAreReusedInPlace) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_OCHA_SET, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_OCHA_CAN, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_OCHA_SET, GameMgr::UPDATE_USE);
    // HAVING stores six slots between five commas. Using the middle item empties its slot without
    // moving the later ones, and the next item taken fills that gap, not the end of the bar.
    EXPECT_EQ(k.pref("HAVING"), "ITEM_YUNOMI,,ITEM_OCHA_CAN,,,");
    EXPECT_FALSE(inside(m).havingImageList[1]->shown());
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET_SILENT);
    EXPECT_EQ(k.pref("HAVING"), "ITEM_YUNOMI,ITEM_KEY,ITEM_OCHA_CAN,,,");
    EXPECT_EQ(inside(m).selItemIndex, 1);
    EXPECT_EQ(inside(m).havingImageList[1]->sprite(), "game/items/ITEM_KEY");
    // In ITEM a 0 is an item not taken, 1 one that is held and 2 one that was used. Here the
    // second entry is the used ITEM_OCHA_SET and the eighth is ITEM_KEY.
    EXPECT_EQ(k.pref("ITEM"), "1,2,1,0,0,0,0,1,0,0,0,0,0,0");
}

// The bar can name an item twice while itemDic has one value for it, so a use has to empty each
// slot with that name. Emptying one slot would leave a copy of an item marked as used.
TEST(GameProgress, TakingTwiceGivesTwoCopiesAndUsingEmptiesBoth) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET_SILENT);
    EXPECT_EQ(k.pref("HAVING"), "ITEM_KEY,ITEM_KEY,,,,");
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_USE);
    EXPECT_EQ(k.pref("HAVING"), ",,,,,");
    EXPECT_EQ(inside(m).selItemIndex, -1);
    EXPECT_FALSE(inside(m).selectedImg->shown());
    // A used item taken again is held again.
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET_SILENT);
    EXPECT_EQ(inside(m).itemDic[Const::ITEM_KEY], 1);
}

// UPDATE_GET, unlike the silent codes, presents the find: window, picture, sound and message, with
// the new item selected. It also clears rootFlg, which holds back the arrows until the window is
// closed.
TEST(GameProgress, FindingShowsWindowMessageAndSound) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    EXPECT_TRUE(m.updateValue(Const::ITEM_OCHA_CAN, GameMgr::UPDATE_GET));
    EXPECT_TRUE(inside(m).itemDetailWindow->shown());
    EXPECT_EQ(inside(m).itemDetailImg->sprite(), "game/items/ITEM_OCHA_CAN");
    EXPECT_FALSE(inside(m).rootFlg);
    EXPECT_TRUE(k.logged("play GAME_FIND"));
    EXPECT_EQ(inside(m).messageText->textString(), "なにかの筒かな？");
    EXPECT_EQ(inside(m).detailItem, Const::ITEM_OCHA_CAN);
    EXPECT_EQ(inside(m).selItemIndex, 0);
}

TEST(GameProgress, FlagsStartAtZeroAndStoreThirteenEntries) {
    GameKit k;
    k.start();
    for (auto* f : Const::flagList) EXPECT_EQ(inside(k.mgr()).flgDic[f], 0) << f;
    k.mgr().updateFlg(Const::DATA_TONARI, 2);
    // DATA_TONARI is the last of the thirteen flags, so its 2 must be at index 12. The position in
    // the list is all that ties a stored value to its flag, so changing the order would misread
    // existing saves.
    auto parts = splitList(k.pref("FLG"));
    ASSERT_EQ(parts.size(), 13u);
    EXPECT_EQ(parts[12], "2");
}

TEST(GameProgress, PairedHintsUnlockTogether) {
    GameKit k;
    k.start();
    // One call for the second hint of the pair must set the first as well.
    k.mgr().updateHint(Const::HINT_C_1_B, 1, true);
    EXPECT_EQ(inside(k.mgr()).hintDic[Const::HINT_C_1_A], 1);
    EXPECT_EQ(inside(k.mgr()).hintDic[Const::HINT_C_1_B], 1);
    k.mgr().updateHint(Const::HINT_A_3, 1, true);
    auto parts = splitList(k.pref("HINT"));
    ASSERT_EQ(parts.size(), 34u);
    int on = 0;
    // Adds 1 for each entry that is exactly "1": the pair and HINT_A_3 make 3, so a further hint
    // unlocked by mistake would show.
    for (auto& p : parts) on += p == "1";
    EXPECT_EQ(on, 3);
    EXPECT_EQ(parts[5], "1");   // HINT_A_3
    EXPECT_EQ(parts[13], "1");  // HINT_C_1_A
}

TEST(GameProgress, SilentCodesReachTheStoreOnlyWithTheNextSave) {
    GameKit k;
    k.start();
    // UPDATE_GET_SILENT_A changes the lists in memory without writing them, so the restart that
    // follows loses the item.
    k.mgr().updateValue(Const::ITEM_SAW, GameMgr::UPDATE_GET_SILENT_A);
    k.restart();
    EXPECT_EQ(inside(k.mgr()).itemDic[Const::ITEM_SAW], 0);
    EXPECT_EQ(inside(k.mgr()).havingArray[0], "");

    // The saw is taken again because the restart dropped it. Saving the key then writes the full
    // lists, which carries the saw along in slot 0 with the key in slot 1.
    k.mgr().updateValue(Const::ITEM_SAW, GameMgr::UPDATE_GET_SILENT_A);
    k.mgr().updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET_SILENT);  // saves both
    k.restart();
    EXPECT_EQ(inside(k.mgr()).itemDic[Const::ITEM_SAW], 1);
    EXPECT_EQ(inside(k.mgr()).havingArray[0], Const::ITEM_SAW);
    EXPECT_EQ(inside(k.mgr()).havingArray[1], Const::ITEM_KEY);
}

// A damaged list falls back to its default; the other lists are kept, and the bar and the
// items are made to agree again: a damaged item list keeps what the bar holds, a damaged bar
// gets back the held items.
struct DamagedList {
    // The list to be damaged and the text that is stored in its place.
    const char* key;
    const char* stored;
};
void PrintTo(const DamagedList& r, std::ostream* os) { *os << r.key << " = \"" << r.stored << "\""; }

class StoredListFallback : public ::testing::TestWithParam<DamagedList> {};

// Four valid lists are stored first, each with a mark in its first entry, and then one of them is
// overwritten. After the restart the mark may be missing from the damaged list alone, and for ITEM
// and HAVING not even there, since each is repaired from the other.
TEST_P(StoredListFallback, OnlyTheDamagedListIsReset) {
    GameKit k;
    k.start();
    k.prefs().setString("ITEM", "1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    k.prefs().setString("HAVING", "ITEM_YUNOMI,,,,,");
    k.prefs().setString("FLG", "1,0,0,0,0,0,0,0,0,0,0,0,0");
    std::string hint = "1";
    // Makes 34 entries, the number of hints. With any other length this list would itself count as
    // damaged and the cases for the other lists would fail.
    for (int i = 0; i < 33; ++i) hint += ",0";
    k.prefs().setString("HINT", hint);
    // This has to come after the four valid values, as it replaces one of them.
    k.prefs().setString(GetParam().key, GetParam().stored);
    ASSERT_NO_THROW(k.restart());
    auto& m = k.mgr();
    std::string key = GetParam().key;
    // Holds in every case: with ITEM damaged the bar still names the item, and with HAVING damaged
    // the item list still marks it as held.
    EXPECT_EQ(inside(m).itemDic[Const::ITEM_YUNOMI], 1);
    EXPECT_EQ(inside(m).havingArray[0], Const::ITEM_YUNOMI);
    for (auto* item : Const::itemList)
        EXPECT_EQ(inside(m).itemDic[item], item == std::string(Const::ITEM_YUNOMI) ? 1 : 0) << item;
    for (int i = 1; i < 6; ++i) EXPECT_EQ(inside(m).havingArray[std::size_t(i)], "") << i;
    EXPECT_EQ(inside(m).flgDic[Const::DATA_INPUT_TANA], key == "FLG" ? 0 : 1);
    EXPECT_EQ(inside(m).hintDic[Const::HINT_A_1_1_1], key == "HINT" ? 0 : 1);
    EXPECT_EQ(m.currentRoomKey(), "A");
}

// The damage covers lists that are too short or too long, an entry that is no number, one too
// large for an int, an unknown item name and a blank before a digit. The index in the test name
// keeps names apart after the stored text is cut to 24 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredListFallback,
    ::testing::Values(DamagedList{"ITEM", "1,0,0"}, DamagedList{"ITEM", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      DamagedList{"ITEM", "1,0,x,0,0,0,0,0,0,0,0,0,0,0"}, DamagedList{"ITEM", ""},
                      DamagedList{"ITEM", "1,0,0,0,0,0,0,0,0,0,0,0,0,99999999999"},
                      DamagedList{"HAVING", "ITEM_YUNOMI,,,"}, DamagedList{"HAVING", "ITEM_YUNOMI,,,,,NOT_AN_ITEM"},
                      DamagedList{"FLG", "1,0,0"}, DamagedList{"FLG", "1,0,0,0,0,0,0,0,0,0,0,0, 0"},
                      DamagedList{"HINT", "1,0"}, DamagedList{"HINT", "garbage"}),
    [](const ::testing::TestParamInfo<DamagedList>& p) { return testName(std::string(p.param.key) + "_case" + std::to_string(p.index) + "_" + std::string(p.param.stored).substr(0, 24)); });

// The key exists but holds a number where the game reads a text; it must be treated like a damaged
// list and not stop the game from starting.
TEST(GameProgress, ListStoredWithTheOtherTypeFallsBack) {
    GameKit k;
    k.start();
    k.prefs().setInt("ITEM", 5);
    ASSERT_NO_THROW(k.restart());
    EXPECT_EQ(inside(k.mgr()).itemDic[Const::ITEM_YUNOMI], 0);
}

// The play time is stored before each progress write, in whole seconds past 1.0 s.
struct PlayTimeCase {
    // Seconds already stored, seconds then played, and the text expected under GAME_TIME;
    // "<absent>" means that nothing was written.
    int stored;
    double played;
    const char* expected;
};
void PrintTo(const PlayTimeCase& r, std::ostream* os) { *os << "stored " << r.stored << " played " << r.played; }

class PlayTime : public ::testing::TestWithParam<PlayTimeCase> {};

TEST_P(PlayTime, StoredBeforeEachWrite) {
    GameKit k;
    k.start();
    if (GetParam().stored) {
        // The stored time is read when the game starts, so it needs a restart to take effect.
        k.prefs().setInt("GAME_TIME", GetParam().stored);
        k.restart();
    } else {
        // With the key removed, a missing write can be told from a write of a small number.
        k.prefs().deleteKey("GAME_TIME");
    }
    k.frames(1);  // the clock starts with the scene's first frame
    // The frame above has already used 1/60 s, so it is taken off to make the total equal to
    // played.
    k.seconds(GetParam().played - 1.0 / 60.0);
    // Any progress write would do here; it is what makes the game store its time.
    k.mgr().updateFlg(Const::DATA_HOLE, 1);
    EXPECT_EQ(k.pref("GAME_TIME"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayTime,
                         ::testing::Values(PlayTimeCase{0, 0.8, "<absent>"}, PlayTimeCase{0, 1.5, "1"},
                                           PlayTimeCase{0, 61.9, "61"}, PlayTimeCase{125, 10.4, "135"},
                                           // The clock stops at the largest time it can store, and a
                                           // damaged negative time starts again from nothing.
                                           PlayTimeCase{2147483646, 5.0, "2147483647"},
                                           PlayTimeCase{2147483647, 3.0, "2147483647"},
                                           PlayTimeCase{-50, 1.5, "1"}),
    [](const ::testing::TestParamInfo<PlayTimeCase>& p) { return testName("stored_" + (p.param.stored < 0 ? "minus_" + std::to_string(-p.param.stored) : std::to_string(p.param.stored)) + "_played_" + std::to_string(int(p.param.played * 10)) + "_tenths"); });

TEST(GameProgress, PauseAndResumeStoreThePlayTime) {
    GameKit k;
    k.start();
    k.prefs().deleteKey("GAME_TIME");
    k.seconds(2.5);
    k.engine().pause(true);
    // 2.5 s are stored as 2. The further 1.0 s between pause and resume brings the total to 3.5,
    // so resuming stores 3.
    EXPECT_EQ(k.pref("GAME_TIME"), "2");
    k.seconds(1.0);
    k.engine().pause(false);
    EXPECT_EQ(k.pref("GAME_TIME"), "3");
}

TEST(GameProgress, RestartContinuesInTheFirstRoomWithNothingSelected) {
    GameKit k;
    k.start();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_REMOTE, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_USE);
    m.updateFlg(Const::DATA_HOLE, 1);
    m.updateHint(Const::HINT_J_2_A, 1, true);
    m.PushRoomBtn("B_1");
    // These are copies, not references, because restart() replaces the game that m refers to. The
    // new manager has to be fetched again as n.
    auto items = inside(m).itemDic;
    auto flags = inside(m).flgDic;
    auto hints = inside(m).hintDic;
    auto bar = inside(m).havingArray;
    k.restart();
    auto& n = k.mgr();
    EXPECT_EQ(inside(n).itemDic, items);
    EXPECT_EQ(inside(n).flgDic, flags);
    EXPECT_EQ(inside(n).hintDic, hints);
    EXPECT_EQ(inside(n).havingArray, bar);
    // The room B_1 and the selection are not part of the progress: the game comes back in A with
    // index -1.
    EXPECT_EQ(n.currentRoomKey(), "A");
    EXPECT_EQ(inside(n).selItemIndex, -1);
    EXPECT_FALSE(inside(n).selectedImg->shown());
    // The used ITEM_YUNOMI leaves slot 0 empty, and ITEM_REMOTE must come back in slot 1 without
    // moving up.
    EXPECT_FALSE(inside(n).havingImageList[0]->shown());
    EXPECT_TRUE(inside(n).havingImageList[1]->shown());
    EXPECT_EQ(inside(n).havingImageList[1]->sprite(), "game/items/ITEM_REMOTE");
}

TEST(StoredLists, DecimalEntriesOnly) {
    int v = 0;
    EXPECT_TRUE(parseDecimal("-3", v));
    EXPECT_EQ(v, -3);
    // The parser takes the whole text or nothing: blanks on either side, a plus sign, a fraction,
    // a hexadecimal prefix and a number too large for an int are all refused.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.5", "0x1", "99999999999"}) EXPECT_FALSE(parseDecimal(bad, v)) << bad;
    // Empty entries survive splitting and joining, also at the end. The bar depends on this, since
    // five commas alone must give six empty slots.
    EXPECT_EQ(joinList(splitList(",,a,,")), ",,a,,");
    EXPECT_EQ(splitList(",,,,,").size(), 6u);
}

// What is only in the journal is what a damaged journal can lose: pausing and changing scenes
// move it into the settings file.
TEST(GameProgress, PauseAndSceneChangesEmptyTheJournal) {
    GameKit k;
    k.start();
    // SQLite keeps its write-ahead log beside the database, under the same name with "-wal" added.
    const std::filesystem::path wal = std::filesystem::path(k.app().dataDir()) / "settings.db-wal";
    // A missing journal counts as 0 bytes, so the test accepts a journal that was removed as well
    // as one cut to nothing.
    auto journal = [&] { return std::filesystem::exists(wal) ? std::filesystem::file_size(wal) : 0u; };
    k.mgr().updateFlg(Const::DATA_HOLE, 1);
    // Asked after the first write, when a build that stores settings on disk has its database
    // file.
    if (!std::filesystem::exists(wal.parent_path() / "settings.db")) GTEST_SKIP() << "this build keeps settings in memory";
    ASSERT_GT(journal(), 0u);
    k.engine().pause(true);
    EXPECT_EQ(journal(), 0u);
    k.engine().pause(false);
    k.mgr().updateFlg(Const::DATA_HOLE, 2);
    // The journal must have something in it again, or the zero after the scene change would prove
    // nothing.
    ASSERT_GT(journal(), 0u);
    ASSERT_TRUE(k.engine().loadScene("TitleScene"));
    EXPECT_EQ(journal(), 0u);
}

// The bar and the item list are made to agree on loading, whatever left them apart.
struct BarCase {
    const char* name;
    // nullopt stands for a list that was never stored, which is different from a stored empty
    // text.
    std::optional<std::string> item, having;
    const char* expectItem;
    const char* expectHaving;
};

// In the first case ITEM marks ITEM_YUNOMI as held while the bar names ITEM_REMOTE, which is not
// held. The stray is removed and the held item goes to the first free slot, so ",ITEM_REMOTE,,,,"
// becomes "ITEM_YUNOMI,,,,,". With eight items held, the first six in item order fill the bar and
// the other two keep their 1 in the item list.
const BarCase kBarCases[] = {
    {"held but not in the bar: first free slot", "1,0,0,0,0,0,0,0,0,0,0,0,0,0", ",ITEM_REMOTE,,,,",
     "1,0,0,0,0,0,0,0,0,0,0,0,0,0", "ITEM_YUNOMI,,,,,"},
    {"used but left in the bar: emptied", "2,0,0,1,0,0,0,0,0,0,0,0,0,0", ",ITEM_100YEN,ITEM_YUNOMI,,,",
     "2,0,0,1,0,0,0,0,0,0,0,0,0,0", ",ITEM_100YEN,,,,"},
    {"several missing, in item order", "1,0,1,0,0,0,0,0,0,0,0,0,1,0", ",ITEM_OCHA_CAN,,,,",
     "1,0,1,0,0,0,0,0,0,0,0,0,1,0", "ITEM_YUNOMI,ITEM_OCHA_CAN,ITEM_REMOTE,,,"},
    {"a held item twice stays twice", "0,0,0,0,0,0,0,1,0,0,0,0,0,0", "ITEM_KEY,ITEM_KEY,,,,",
     "0,0,0,0,0,0,0,1,0,0,0,0,0,0", "ITEM_KEY,ITEM_KEY,,,,"},
    {"a damaged bar gets the held items back", "1,0,1,0,0,0,0,0,0,0,0,0,0,0", "ITEM_YUNOMI,,,",
     "1,0,1,0,0,0,0,0,0,0,0,0,0,0", "ITEM_YUNOMI,ITEM_OCHA_CAN,,,,"},
    {"a damaged item list keeps what the bar holds", "1,x", ",ITEM_SAW,,,,ITEM_KEY",
     "0,0,0,0,0,0,0,1,0,0,0,1,0,0", ",ITEM_SAW,,,,ITEM_KEY"},
    {"more held than the bar holds", "1,1,1,1,1,1,1,1,0,0,0,0,0,0", ",,,,,",
     "1,1,1,1,1,1,1,1,0,0,0,0,0,0", "ITEM_YUNOMI,ITEM_OCHA_SET,ITEM_OCHA_CAN,ITEM_100YEN,ITEM_FUTON,ITEM_HANDLE"},
    {"nothing stored", std::nullopt, std::nullopt, "0,0,0,0,0,0,0,0,0,0,0,0,0,0", ",,,,,"},
};

TEST(StoredLists, TheBarAndTheItemsAreMadeToAgree) {
    for (const BarCase& c : kBarCases) {
        // The loader is called directly, without a game. The last two lists are passed as not
        // stored, since the cases concern the items and the bar.
        StoredProgress p = readStoredProgress(c.item, c.having, std::nullopt, std::nullopt);
        EXPECT_EQ(joinList(p.items), c.expectItem) << c.name;
        EXPECT_EQ(joinList(std::vector<std::string>(p.having.begin(), p.having.end())), c.expectHaving) << c.name;
    }
}

}  // namespace
