// The title menu: new game or continue, the outside pages, the banner, the icon copy and
// the way out into the game scene.
#include "title/TitleMgr.h"

#include <map>

#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "platform/Ads.h"
#include "platform/Binder.h"
#include "platform/ButtonPress.h"
#include "platform/Command.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "services/SoundMgr.h"

namespace mz {

using Need = Binder::Need;

void TitleMgr::bind(Binder& b) {
    b.field("layerInit", layerInit);
    b.field("layerConfirm", layerConfirm);
    b.field("layerStory", layerStory);
    b.field("fadeImg", fadeImg, Need::Image);
    b.ref("soundMgr", soundMgr);

    b.field("sBackImg", sBackImg, Need::Image);
    b.field("sGaikanImg", sGaikanImg, Need::Image);
    b.field("sGaikanImg1", sGaikanImg1, Need::Image);
    b.field("sGaikanImg2", sGaikanImg2, Need::Image);
    b.field("sRoomImg", sRoomImg, Need::Image);
    b.sprites("sRoomSps", sRoomSps, 2);
    b.field("sPhoneImg", sPhoneImg, Need::Image);
    b.field("sPhoneWindowImg", sPhoneWindowImg, Need::Image);
    b.field("sPhoneNameText", sPhoneNameText, Need::Text);
    b.field("sPhoneMessText", sPhoneMessText, Need::Text);
    b.field("sTextsObj", sTextsObj);
    b.field("sTexts", sTexts, Need::Text, 6);
    b.field("sTapBtn", sTapBtn, Need::Button);
    b.field("sNextBtn", sNextBtn, Need::Button);
    b.field("sRuleImg", sRuleImg, Need::Image);

    b.handler("PushBtn", &TitleMgr::PushBtn);
}

void TitleMgr::start() {
    engine().setLargeText(prefs().getInt(Const::TEXT_SIZE, 0) == 1);
    ads().initialize([] {});
    // The banner is skipped once after a return from the game or the ending.
    if (prefs().getInt(Const::GETAD, 0) != 0) {
        prefs().setInt(Const::GETAD, 0);
    } else {
        setAd();
    }
    // Marked at once: a copy that fails is not tried again until the next new game.
    if (prefs().getInt(Const::MOVE, 0) == 0) {
        startTask(LoadPng());
        prefs().setInt(Const::MOVE, 1);
    }
    fadeImg->setColor({0, 0, 0, 0});
    fadeImg->setShown(false);
    layerConfirm->setShown(false);
    layerStory->setShown(false);
    initStory();
}

// The ads service draws the banner along the bottom edge; the title keeps no handle to it.
void TitleMgr::setAd() { ads().showBanner(MZ_BANNER_UNIT); }

Task TitleMgr::LoadPng() {
    auto req = files().readAsset("icon.png");
    // Polled: with g++ 12 a co_await until(...) whose lambda holds the shared request
    // releases it one time too many.
    while (!req->done) co_await nextFrame();
    if (req->ok && !req->bytes.empty()) files().writeAllBytes(files().dataPath() + "/icon.png", req->bytes);
}

int TitleMgr::storedInit() const { return prefs().getInt(Const::INIT, 0); }

void TitleMgr::PushBtn(const std::string& str) {
    // A tap that arrives before the scene has set itself up would be undone by start().
    if (!started) return;
    soundMgr->playSE(SoundMgr::TITLE_CLICK);
    if (str == "NEWGAME") {
        if (storedInit() != 0) {
            layerInit->setShown(false);
            layerConfirm->setShown(true);
        } else {
            startNewGame();
        }
    } else if (str == "LOADGAME") {
        if (storedInit() != 0) {
            sceneFlg = false;
            GoNext();
        } else {
            startNewGame();
        }
    } else if (str == "PRE") {
        urlOpener().open(std::string("market://details?id=") + MZ_OTHER_APP_ID);
    } else if (str == "PRIVACY") {
        urlOpener().open(MZ_PRIVACY_URL);
    } else if (str == "YES") {
        startNewGame();
    } else if (str == "NO") {
        layerConfirm->setShown(false);
        layerInit->setShown(true);
    } else if (str == "S_NEXT") {
        if (status >= 1 && status <= 5) pushStoryNext();
    } else if (str == "S_START") {
        GoNext();
    }
}

bool TitleMgr::command(const Command& c) {
    if (c.kind != CommandKind::Escape) return false;
    const std::string me = ownerName();
    return pressMatching(engine(), [&](const View& v) { return wiredTo(v, me, "PushBtn", "NO"); });
}

void TitleMgr::startNewGame() {
    // Nothing is deleted yet: the saved game survives until GoNext.
    sceneFlg = true;
    startTask(initStoryAnime());
}

void TitleMgr::GoNext() {
    fadeImg->setShown(true);
    // The new-game reset is one write: a kill never leaves half of it.
    Prefs::Batch batch(prefs());
    prefs().setInt(Const::INIT, 1);
    if (sceneFlg) {
        // The player's own choices of how the game sounds and reads outlive the old game.
        std::map<std::string, int> keep;
        for (const char* key : {Const::TEXT_SIZE, Const::KEEP_MESSAGE, Const::SOUND_CAPTION})
            if (prefs().hasKey(key)) keep[key] = prefs().getInt(key, 0);
        int sound = prefs().getInt(Const::SOUND, 0);
        prefs().deleteAll();
        prefs().setInt(Const::SOUND, sound);
        for (auto& [key, v] : keep) prefs().setInt(key, v);
        prefs().setInt(Const::INIT, 1);
        prefs().setInt(Const::GAME_TIME, 0);
    }
    tweens().color(fadeImg, {0, 0, 0, 1}, 1.0f).onComplete([this] { loadScene("GameScene"); });
}

void TitleMgr::describe(nlohmann::json& state) const {
    const TextComp* mess = sPhoneMessText ? &*sPhoneMessText->text() : nullptr;
    std::string align = "upper-left";
    if (mess && mess->halign == HAlign::Center && mess->valign == VAlign::Middle) align = "center";
    else if (mess && !(mess->halign == HAlign::Left && mess->valign == VAlign::Top)) align = "other";
    state["title"] = {{"status", status}, {"pIndex", pIndex}, {"sceneFlg", sceneFlg}, {"phoneAlign", align}};
}

}  // namespace mz
