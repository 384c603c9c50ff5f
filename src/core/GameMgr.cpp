/*
 * Ties the game scene's controller to its scene data and its life cycle. bind() fills the fields
 * and registers the button handlers by name, and validate() checks that windows and room links fit
 * together. awake() and start() then set up the progress, the display and the ads, and tick()
 * handles the reading aids and a reward that has come in. describe() writes the current state out
 * as JSON.
 */
#include "core/GameMgr.h"

#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "platform/Binder.h"
#include "core/RoomRootMgr.h"
#include "services/SoundMgr.h"
#include "services/TimeMgr.h"

namespace mz {

using Need = Binder::Need;

void GameMgr::bind(Binder& b) {
    b.ref("timeMgr", timeMgr);
    b.ref("soundMgr", soundMgr);
    // The scene's "activeRoomMgr" is read as a room key, not as a view; validate() checks that a
    // room of that name exists.
    b.field("activeRoomMgr", firstRoom_);
    b.field("roomRootObj", roomRootObj);
    // Six matches the slots of havingArray and the index range that PushItemBtn accepts.
    b.field("havingImageList", havingImageList, Need::Image, 6);
    b.sprites("itemImageList", itemImageList, int(Const::itemList.size()));
    b.field("messageText", messageText, Need::Text);
    b.field("selectedImg", selectedImg, Need::Image);
    b.field("itemDetailWindow", itemDetailWindow);
    b.field("itemDetailImg", itemDetailImg, Need::Image);
    b.field("settingWindow", settingWindow);
    b.field("fadeImg", fadeImg, Need::Image);
    b.field("arrowObj", arrowObj);
    b.field("buttonL", buttonL, Need::Button);
    b.field("buttonR", buttonR, Need::Button);
    b.field("buttonB", buttonB, Need::Button);
    b.field("sSoundOnBtn", sSoundOnBtn);
    b.field("sSoundOffBtn", sSoundOffBtn);
    b.field("sModeNBtn", sModeNBtn);
    b.field("sModeHBtn", sModeHBtn);
    b.field("movieWindow", movieWindow);
    b.field("movieBtnObj", movieBtnObj);
    b.field("movieWaitObj", movieWaitObj);
    b.field("hintWindow", hintWindow);
    b.field("futonFadeImg", futonFadeImg, Need::Image);
    b.field("hintText", hintText, Need::Text);
    b.field("mainObj", mainObj);
    b.field("settingBtn", settingBtn, Need::Button);
    b.sprite("canSp", canSp);
    b.field("partsCount", partsCount, Binder::Opt::Optional);

    // These names are matched as text elsewhere: validate() looks for "PushRoomBtn", and command()
    // looks for "PushRootBtn" and "PushItemBtn". Renaming one means changing those places and the
    // scene data too.
    b.handler("PushRootBtn", &GameMgr::PushRootBtn);
    b.handler("PushRoomBtn", &GameMgr::PushRoomBtn);
    b.handler("showBackRoom", &GameMgr::showBackRoom);
    b.handler("PushItemBtn", &GameMgr::PushItemBtn);
    b.handler("PushItemDetail", &GameMgr::PushItemDetail);
    b.handler("PushSettingBtn", &GameMgr::PushSettingBtn);
    b.handler("endAnimation", &GameMgr::endAnimation);
    b.handler("futonFade", &GameMgr::futonFade);
    bindReading(b);
}

// Reports problems through `check` and carries on, so one pass can list several of them.
void GameMgr::validate(SceneCheck& check) {
    // Each window's backdrop takes the taps around it and is stretched over the band.
    for (View* w : {itemDetailWindow, hintWindow, movieWindow, settingWindow, logWindow}) {
        if (!w) continue;
        View* dim = nullptr;
        // Only direct children count, and the last one named "dim" is the one tested.
        for (auto& c : w->children())
            if (c->name() == "dim") dim = c.get();
        if (!dim || !dim->acceptsRays())
            check.error(w, "dim", "a window needs a backdrop 'dim' (an image that takes taps) as its child");
    }
    // Every key a room or a hotspot can lead to must be a registered room.
    std::map<std::string, RoomRootMgr*> rooms;
    // Rooms are the direct children of roomRootObj whose controller is a RoomRootMgr; other
    // children are passed over.
    if (roomRootObj)
        for (auto& child : roomRootObj->children())
            if (auto* r = dynamic_cast<RoomRootMgr*>(child->controller)) {
                if (rooms.count(r->roomStr)) check.error(child.get(), "roomStr", "'" + r->roomStr + "' is used twice");
                // After a duplicate the later room replaces the earlier one in the map, so the
                // link checks below see only the later one.
                rooms[r->roomStr] = r;
            }
    if (!rooms.count(firstRoom_))
        check.error(view(), "activeRoomMgr", "no room '" + firstRoom_ + "' under roomRootObj");
    for (auto& [key, r] : rooms) {
        // An empty link means there is no way in that direction, as in showNextRoom, which leaves
        // that arrow hidden. Only a filled link has to name a room.
        for (auto [field, to] : {std::pair{"leftRoomStr", &r->leftRoomStr}, std::pair{"rightRoomStr", &r->rightRoomStr},
                                 std::pair{"backRoomStr", &r->backRoomStr}})
            if (!to->empty() && !rooms.count(*to))
                check.error(r->view(), field, "no room '" + *to + "'");
    }
    // Walks the whole scene with an explicit stack, since room buttons may sit at any depth, and
    // checks those that call PushRoomBtn on this controller.
    std::vector<View*> stack{&scene().root()};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        for (auto& c : v->children()) stack.push_back(c.get());
        auto& b = v->button();
        if (b && b->target == this && b->handler == "PushRoomBtn" && !rooms.count(b->arg.s))
            check.error(v, "button.arg", "no room '" + b->arg.s + "'");
    }
}

void GameMgr::awake() {
    showLog();
    initSetUp();
}

void GameMgr::start() {
    setDisplay();
    // Ads: started without waiting; the video offers its button once one has loaded.
    ads().initialize(nullptr);
    ads().setMuted(true);
    CreateAndLoadRewardedAd();
    fadeImg->setShown(true);
    // The cover turns transparent over 1.5 seconds and is hidden only when the tween completes.
    tweens().color(fadeImg, {0, 0, 0, 0}, 1.5f).onComplete([this] { fadeImg->setShown(false); });
}

void GameMgr::tick(float dt) {
    (void)dt;
    tickReading();
    // The reward is acted on here, in the frame update, and the flag is cleared first so that one
    // reward is handled once. Moves are allowed again, the hint in hintIndex is saved as 1, and
    // the text waiting in adMessage is shown.
    if (rewardFlg) {
        rewardFlg = false;
        movieWindow->setShown(false);
        rootFlg = true;
        updateHint(hintIndex, 1, true);
        showHint(adMessage);
    }
}

void GameMgr::playSE(int id) {
    // Without a bound sound manager the call does nothing, so callers need no check of their own.
    if (soundMgr) soundMgr->playSE(id);
}

void GameMgr::stopSE(int id) {
    if (soundMgr) soundMgr->stopSE(id);
}

void GameMgr::saveTime() {
    if (timeMgr) timeMgr->saveTime();
}

std::string GameMgr::currentRoomKey() const { return activeRoomMgr ? activeRoomMgr->roomStr : ""; }

// Gives null for an unregistered key; showNextRoom relies on this to stay in the current room.
RoomRootMgr* GameMgr::room(const std::string& key) const {
    auto it = roomDictionary.find(key);
    return it == roomDictionary.end() ? nullptr : it->second;
}

bool GameMgr::arrowsShown() const { return sousaFlg && rootFlg; }

// Needs a bound scene, because the texts, windows and images are read without null checks.
void GameMgr::describe(nlohmann::json& s) const {
    using nlohmann::json;
    s["room"] = currentRoomKey();
    s["items"] = itemDic;
    s["flags"] = flgDic;
    s["hints"] = hintDic;
    s["having"] = havingArray;
    s["selected"] = selItemIndex;
    s["detailItem"] = detailItem;
    s["sousaFlg"] = sousaFlg;
    s["rootFlg"] = rootFlg;
    s["hintMode"] = hintMode;
    // stopMessage leaves the text in place and sets its alpha to 0, so the alpha is needed to tell
    // whether the message is visible.
    s["message"] = {{"text", messageText->textString()}, {"alpha", messageText->color().a},
                    {"size", messageText->text()->size}};
    s["hintText"] = hintText->textString();
    s["hintSize"] = hintText->text()->size;
    s["windows"] = {{"itemDetail", itemDetailWindow->activeInHierarchy()},
                    {"hint", hintWindow->activeInHierarchy()},
                    {"movie", movieWindow->activeInHierarchy()},
                    {"movieButton", movieBtnObj->activeInHierarchy()},
                    {"setting", settingWindow->activeInHierarchy()}};
    describeReading(s);
    s["screen"] = {{"width", screenWidth}, {"height", screenHeight},
                   {"mainY", mainObj->localPosition().y},
                   {"fade", {fadeImg->size().x, fadeImg->size().y}},
                   {"expand", scene().canvas().mode == CanvasScaler::Mode::Expand},
                   {"band", bandHeight}, {"rowInBand", rowLift > 0}};
}

}  // namespace mz
