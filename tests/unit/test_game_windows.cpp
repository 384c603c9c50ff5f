// Inventory taps and the detail window, hints with the rewarded video, screen fit, settings.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include <nlohmann/json.hpp>

#include "GameTestKit.h"
#include "RoomSceneKit.h"
#include "data/Const.h"
#include "core/RoomRootMgr.h"
#include "services/SoundMgr.h"

using namespace mz;
using mz::test::GameKit;

namespace {

// Drives the game headless through button taps, direct calls on the manager and simulated time,
// then checks windows, texts, the sound log, stored preferences and the current scene. Most tests
// start a GameKit, let it settle and press buttons with k.tap, which finds a button by its call
// and argument and returns false for one that is hidden. inside(m) opens the manager's own state
// to the checks. A restart is followed by a new k.mgr() call, and a reference taken before it is
// not used again. The backdrop test runs no game: it edits a scene file and runs the scene check
// on it.
TEST(Inventory, FirstTapSelectsSecondInspects) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_YUNOMI, GameMgr::UPDATE_GET_SILENT);
    m.updateValue(Const::ITEM_OCHA_CAN, GameMgr::UPDATE_GET_SILENT);
    // Emptied here so that the check for silence below covers the selecting tap alone and not
    // sounds from start-up.
    k.app().audio().clearLog();
    ASSERT_TRUE(k.tap("PushItemBtn", "0"));
    EXPECT_EQ(inside(m).selItemIndex, 0);
    EXPECT_FALSE(inside(m).itemDetailWindow->shown());
    // The marker has no slot number of its own to check, so its position is compared with that of
    // the slot's picture.
    EXPECT_EQ(inside(m).selectedImg->position(), inside(m).havingImageList[0]->position());
    EXPECT_TRUE(k.soundLog().empty());
    ASSERT_TRUE(k.tap("PushItemBtn", "1"));  // another slot only moves the marker
    EXPECT_EQ(inside(m).selItemIndex, 1);
    EXPECT_FALSE(inside(m).itemDetailWindow->shown());
    ASSERT_TRUE(k.tap("PushItemBtn", "1"));
    EXPECT_TRUE(inside(m).itemDetailWindow->shown());
    // rootFlg is false while a window holds the screen and true again once it is closed; the hint
    // and settings tests check the way back.
    EXPECT_FALSE(inside(m).rootFlg);
    EXPECT_EQ(inside(m).messageText->textString(), "【 お茶葉 】");
    EXPECT_TRUE(k.logged("play GAME_CLICK"));
    EXPECT_TRUE(m.isSelected(Const::ITEM_OCHA_CAN));
}

TEST(Inventory, EmptySlotClearsTheSelection) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET_SILENT);
    ASSERT_TRUE(m.isSelected(Const::ITEM_KEY));
    // One item is held and sits in slot 0, so slot 3 is empty. Tapping it must drop the selection
    // that the silent pick-up made, leaving index -1 and no marker.
    ASSERT_TRUE(k.tap("PushItemBtn", "3"));
    EXPECT_EQ(inside(m).selItemIndex, -1);
    EXPECT_FALSE(inside(m).selectedImg->shown());
    for (auto* key : Const::itemList) EXPECT_FALSE(m.isSelected(key));
}

TEST(Inventory, TeaCanTurnsOverAndOtherItemsDoNot) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // Right after it was found, with the window open.
    m.updateValue(Const::ITEM_OCHA_CAN, GameMgr::UPDATE_GET);
    ASSERT_TRUE(k.tap("PushItemDetail", ""));
    EXPECT_EQ(inside(m).itemDetailImg->sprite(), inside(m).canSp);
    ASSERT_TRUE(k.tap("PushItemDetail", ""));
    EXPECT_EQ(inside(m).itemDetailImg->sprite(), "game/items/ITEM_OCHA_CAN");
    // This third tap leaves the can on its canSp side before the window closes. Without it the
    // picture would already be at the front, and the check after reopening would prove nothing.
    ASSERT_TRUE(k.tap("PushItemDetail", ""));
    ASSERT_TRUE(k.tap("PushRootBtn", "5"));
    // A new inspection starts with the front.
    ASSERT_TRUE(k.tap("PushItemBtn", "0"));
    ASSERT_TRUE(k.tap("PushItemBtn", "0"));
    EXPECT_EQ(inside(m).itemDetailImg->sprite(), "game/items/ITEM_OCHA_CAN");
    ASSERT_TRUE(k.tap("PushRootBtn", "5"));
    m.updateValue(Const::ITEM_KEY, GameMgr::UPDATE_GET);
    ASSERT_TRUE(k.tap("PushItemDetail", ""));
    // The key has no second side, so the same tap that turns the can leaves its picture alone.
    EXPECT_EQ(inside(m).itemDetailImg->sprite(), "game/items/ITEM_KEY");
}

TEST(Inventory, OperationLockSilencesSlotsAndPicture) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.updateValue(Const::ITEM_OCHA_CAN, GameMgr::UPDATE_GET);
    m.setSousaFlg(false);
    // Called on the manager directly, so it is the lock that must stop the action and not a button
    // that cannot be reached. Unlocked, this call would turn the can over.
    m.PushItemDetail();
    EXPECT_EQ(inside(m).itemDetailImg->sprite(), "game/items/ITEM_OCHA_CAN");
    m.PushItemBtn(0);
    m.PushItemBtn(0);
    EXPECT_EQ(inside(m).selItemIndex, 0);
}

TEST(Hints, FreeHintOpensTheWindow) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    k.app().audio().clearLog();
    m.showHint("ヒントの文");
    EXPECT_TRUE(inside(m).hintWindow->shown());
    EXPECT_FALSE(inside(m).rootFlg);
    EXPECT_EQ(inside(m).hintText->textString(), "ヒントの文");
    EXPECT_TRUE(k.logged("play GAME_HINT"));
    ASSERT_TRUE(k.tap("PushRootBtn", "11"));
    EXPECT_FALSE(inside(m).hintWindow->shown());
    EXPECT_TRUE(inside(m).rootFlg);
}

TEST(Hints, RewardUnlocksThePairAndStoresIt) {
    GameKit k;
    k.start();
    k.settle();  // the video has loaded by now
    auto& m = k.mgr();
    // A locked hint brings up the offer instead of the text. The text is handed over now and must
    // be kept until the reward arrives.
    m.showHintSp("鍵のヒント", Const::HINT_E_1_1_B);
    EXPECT_TRUE(inside(m).movieWindow->shown());
    EXPECT_TRUE(inside(m).movieBtnObj->shown());
    EXPECT_FALSE(inside(m).movieWaitObj->shown());
    EXPECT_FALSE(inside(m).hintWindow->shown());
    ASSERT_TRUE(k.tap("PushRootBtn", "12"));
    EXPECT_FALSE(inside(m).movieWindow->shown());
    EXPECT_EQ(k.app().ads().videosShown, 1);
    k.seconds(1.1);  // the video plays for a second and grants the reward
    EXPECT_TRUE(inside(m).hintWindow->shown());
    EXPECT_EQ(inside(m).hintText->textString(), "鍵のヒント");
    // The offer was made for the B key only, yet one reward sets both keys of the pair to 1.
    EXPECT_EQ(inside(m).hintDic[Const::HINT_E_1_1_A], 1);
    EXPECT_EQ(inside(m).hintDic[Const::HINT_E_1_1_B], 1);
    EXPECT_NE(k.pref("HINT").find('1'), std::string::npos);
    ASSERT_TRUE(k.tap("PushRootBtn", "11"));
    // The partner now opens directly, and after a restart too.
    k.restart();
    k.settle();
    k.mgr().showHintSp("もう一つ", Const::HINT_E_1_1_A);
    EXPECT_TRUE(inside(k.mgr()).hintWindow->shown());
    EXPECT_FALSE(inside(k.mgr()).movieWindow->shown());
}

TEST(Hints, DecliningLeavesItLockedAndOpensTheRouteLock) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    // With the lock closed beforehand, the rootFlg check below shows that declining opens it
    // again.
    m.PushRootBtn(7);  // some room closes the route lock before offering
    m.showHintSp("秘密", Const::HINT_A_3);
    ASSERT_TRUE(k.tap("PushRootBtn", "13"));
    EXPECT_FALSE(inside(m).movieWindow->shown());
    EXPECT_TRUE(inside(m).rootFlg);
    EXPECT_EQ(inside(m).hintDic[Const::HINT_A_3], 0);
}

TEST(Hints, NoRewardWhenTheVideoIsClosedEarly) {
    GameKit k;
    k.start();
    k.app().ads().grantReward = false;
    k.settle();
    auto& m = k.mgr();
    m.showHintSp("秘密", Const::HINT_A_3);
    ASSERT_TRUE(k.tap("PushRootBtn", "12"));
    // Longer than the one second a video plays, so the missing reward is not just a video still
    // running.
    k.seconds(1.2);
    EXPECT_EQ(inside(m).hintDic[Const::HINT_A_3], 0);
    EXPECT_FALSE(inside(m).hintWindow->shown());
    // A fresh video loads for the next offer.
    k.seconds(0.6);
    m.showHintSp("秘密", Const::HINT_A_3);
    EXPECT_TRUE(inside(m).movieBtnObj->shown());
}

TEST(Hints, WithoutAVideoTheOfferShowsTheWaitingNotice) {
    GameKit k;
    k.start();
    k.app().ads().fill = HeadlessAds::Fill::Never;
    // The first start ran before the fill setting was changed, so the game starts again to ask for
    // its video under the new one.
    k.restart();
    k.settle();
    auto& m = k.mgr();
    m.showHintSp("秘密", Const::HINT_A_3);
    EXPECT_TRUE(inside(m).movieWaitObj->shown());
    EXPECT_FALSE(inside(m).movieBtnObj->shown());
    EXPECT_FALSE(k.tap("PushRootBtn", "12"));  // the watch button is hidden
    m.PushRootBtn(12);                          // and accepting anyway only closes
    EXPECT_EQ(k.app().ads().videosShown, 0);
    EXPECT_FALSE(inside(m).movieWindow->shown());
}

TEST(Hints, FailedLoadRetriesEverySecondOnceTheNetworkIsBack) {
    GameKit k;
    k.start();
    k.app().ads().fill = HeadlessAds::Fill::Fail;
    k.app().network().online = false;
    k.restart();
    // Several one-second checks pass in this time, all of them offline.
    k.seconds(5);
    auto& m = k.mgr();
    m.showHintSp("秘密", Const::HINT_A_3);
    EXPECT_TRUE(inside(m).movieWaitObj->shown());
    // Loads would succeed from here on, so only the missing network can hold the next one back.
    // Changing both at once would not show which of them the retry waits for.
    k.app().ads().fill = HeadlessAds::Fill::Ok;
    k.seconds(3);  // still offline: no new load
    EXPECT_TRUE(inside(m).movieWaitObj->shown());
    k.app().network().online = true;
    // Just over one interval, so at least one check falls inside it wherever the last one fell.
    // The half second after it gives the load time to finish.
    k.seconds(1.05);  // the next one-second check loads again
    k.seconds(0.5);
    EXPECT_TRUE(inside(m).movieBtnObj->shown());  // the watch button replaces the notice at once
    EXPECT_FALSE(inside(m).movieWaitObj->shown());
}

// A screen size in pixels and the layout expected for it. The width is fitted to 640 units, height
// is the resulting height of the game area, and mainY is minus half of that height. expand tells
// which canvas scaling mode must be in use.
struct Fit {
    int w, h;
    float height, mainY;
    bool expand;
};
// GoogleTest finds this by argument lookup and prints a failing case as its screen size; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const Fit& r, std::ostream* os) { *os << r.w << " x " << r.h; }

class ScreenFit : public ::testing::TestWithParam<Fit> {};

TEST_P(ScreenFit, FitsAsComputed) {
    GameKit k;
    // Set before the start, so that the game computes its fit from this size.
    k.setScreen(GetParam().w, GetParam().h);
    k.start();
    k.frames(1);
    auto& m = k.mgr();
    EXPECT_NEAR(m.fittedHeight(), GetParam().height, 1e-3);
    EXPECT_NEAR(inside(m).mainObj->localPosition().y, GetParam().mainY, 1e-3);
    EXPECT_NEAR(inside(m).fadeImg->size().x, 640, 1e-3);
    EXPECT_NEAR(inside(m).fadeImg->size().y, GetParam().height, 1e-3);
    EXPECT_EQ(k.engine().scene()->canvas().mode == CanvasScaler::Mode::Expand, GetParam().expand);
    // The game area's bottom lies on the screen's bottom edge, and its top is visible.
    Vec2 canvas = k.engine().canvasSize();
    EXPECT_LE(inside(m).mainObj->size().y, canvas.y + 1e-3);
    EXPECT_GE(inside(m).mainObj->position().y, -1e-3);
}

// The cases sit on both sides of a height of twice the width. 1080x2160 is exactly 2 and gives
// 2160 * 640 / 1080 = 1280, and 375x812 gives about 1385.8. 360x719 is just under 2 and falls back
// to 1136 with the expanding canvas, as do the wider screens. The generated names use only
// letters, digits and underscores, which GoogleTest requires, and stay unique because the sizes
// differ.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenFit,
                         ::testing::Values(Fit{1080, 2160, 1280, -640, false},
                                           Fit{375, 812, 812 * 640.0f / 375, -0.5f * 812 * 640.0f / 375, false},
                                           Fit{360, 719, 1136, -568, true}, Fit{360, 640, 1136, -568, true},
                                           Fit{1920, 1080, 1136, -568, true}),
    [](const ::testing::TestParamInfo<Fit>& p) { return "screen_" + std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

// The fit stretches each window's backdrop over the band above a tall screen; a window
// without one would leave the band's buttons pressable under it.
TEST(WindowBackdrops, AWindowWithoutOneIsRefused) {
    mz::test::GameScenes scenes;
    auto doc = nlohmann::json::parse(scenes.files().read("scenes/GameScene.json"));
    int renamed = 0;
    // A std::function, because the lambda has to call itself by name for the children at every
    // depth.
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& e) {
        if (e.value("name", "") == "hintWindow")
            for (auto& c : e["children"])
                if (c.value("name", "") == "dim") c["name"] = "shade", ++renamed;
        if (e.contains("children"))
            for (auto& c : e["children"]) walk(c);
    };
    for (auto& e : doc["elements"]) walk(e);
    // Makes sure the edit hit exactly one backdrop. If the scene's names changed, the test would
    // otherwise check an unaltered file.
    ASSERT_EQ(renamed, 1);
    scenes.files().write("scenes/GameScene.json", doc.dump(1));
    std::string errors;
    EXPECT_EQ(scenes.check(errors), 3);
    EXPECT_NE(errors.find("GameScene.json: /GameScene/GameMgr/mainObj/hintWindow: dim: a window needs a backdrop"),
              std::string::npos)
        << errors;
}

TEST(Settings, SoundOffPlaysNoClickAndOnPlaysOne) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    ASSERT_TRUE(k.tap("PushRootBtn", "4"));
    k.app().audio().clearLog();
    // The setting takes effect before the button's own click, so switching off is silent and
    // switching on further down is heard.
    ASSERT_TRUE(k.tap("PushSettingBtn", "1"));
    EXPECT_TRUE(k.soundLog().empty());
    // The stored number is 1 for off and 0 for on, the same as the button's argument.
    EXPECT_EQ(k.pref("SOUND"), "1");
    EXPECT_TRUE(inside(m).sSoundOffBtn->shown());
    m.playSE(SoundMgr::GAME_DOOR);
    EXPECT_TRUE(k.soundLog().empty());
    ASSERT_TRUE(k.tap("PushSettingBtn", "0"));
    EXPECT_TRUE(k.logged("play GAME_CLICK"));
    EXPECT_EQ(k.pref("SOUND"), "0");
    // The stored choice is what the next start shows.
    ASSERT_TRUE(k.tap("PushSettingBtn", "1"));
    k.restart();
    EXPECT_TRUE(inside(k.mgr()).sSoundOffBtn->shown());
    EXPECT_FALSE(inside(k.mgr()).sSoundOnBtn->shown());
}

TEST(Settings, HintModeShowsOnTheCurrentRoomAtOnce) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("A_3");
    // Held across the settings changes below, so the checks show that the room's existing view is
    // updated in place without entering the room again.
    View* hint = inside(m).activeRoomMgr->view()->find("hintBtn1");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy());
    ASSERT_TRUE(k.tap("PushRootBtn", "4"));
    ASSERT_TRUE(k.tap("PushSettingBtn", "4"));
    EXPECT_FALSE(hint->shown());
    // Unlike SOUND, 0 here means off, and it differs from the button's argument 4.
    EXPECT_EQ(k.pref("HINT_MODE"), "0");
    ASSERT_TRUE(k.tap("PushSettingBtn", "3"));
    EXPECT_TRUE(hint->shown());
    ASSERT_TRUE(k.tap("PushRootBtn", "6"));
    EXPECT_TRUE(inside(m).rootFlg);
}

TEST(SceneFlow, EscapeFadesIntoTheEnding) {
    GameKit k;
    k.start();
    k.settle();
    // With the key gone, the 1 read next can only have been written by endAnimation, and it is
    // there before the fade ends.
    k.prefs().deleteKey("GAME_TIME");
    k.mgr().endAnimation();
    EXPECT_EQ(k.pref("GAME_TIME"), "1");
    // The two waits bracket the scene change between 1.9 and 2.1 seconds.
    k.seconds(1.9);
    EXPECT_EQ(k.engine().scene()->name(), "GameScene");
    k.seconds(0.2);
    EXPECT_EQ(k.engine().scene()->name(), "EndingScene");
}

TEST(SceneFlow, FutonBlackoutMovesToTheCeiling) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    m.PushRoomBtn("E_2");
    m.futonFade();
    // The room must change between 0.45 and 0.55 seconds, while the black picture is still shown,
    // so the player does not see the switch. By 1.05 seconds the picture is gone.
    k.seconds(0.45);
    EXPECT_EQ(m.currentRoomKey(), "E_2");
    k.seconds(0.1);
    EXPECT_EQ(m.currentRoomKey(), "E_2_1");
    EXPECT_TRUE(inside(m).futonFadeImg->shown());
    k.seconds(0.5);
    EXPECT_FALSE(inside(m).futonFadeImg->shown());
}

}  // namespace
