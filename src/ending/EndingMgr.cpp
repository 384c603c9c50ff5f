// The ending's start-up, its buttons, the interstitial it keeps loaded and the share.
#include "ending/EndingMgr.h"

#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "platform/Ads.h"
#include "platform/Binder.h"
#include "platform/ButtonPress.h"
#include "platform/Command.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "services/SoundMgr.h"

namespace mz {

using Need = Binder::Need;

void EndingMgr::bind(Binder& b) {
    b.ref("soundMgr", soundMgr);
    b.field("tweetBtnText", tweetBtnText, Need::Text);

    b.field("fBgImg", fBgImg, Need::Image);
    b.field("fTexts", fTexts, Need::Text, 3);
    b.field("fWhiteImg", fWhiteImg, Need::Image);
    b.field("fBlackImg", rtFBlackImg, Need::Image);
    b.field("fPhotoImg", fPhotoImg, Need::Image);

    b.field("sCenterText", sCenterText, Need::Text);
    b.field("sFemaleText", sFemaleText, Need::Text);
    b.field("sMaleText", sMaleText, Need::Text);
    b.field("sMyText", sMyText, Need::Text);
    b.field("sFemaleImg", sFemaleImg, Need::Image);
    b.field("sMaleImg", sMaleImg, Need::Image);

    b.field("animeBtn", animeBtn, Need::Button);
    b.field("snsWindowObj", snsWindowObj);
    b.field("snsWindowCloseBtn", snsWindowCloseBtn, Need::Button);
    b.field("snsWindowImg", snsWindowImg);
    b.field("snsTimeText", snsTimeText, Need::Text);
    b.field("LastLayer", LastLayer);

    b.field("firstAnimeLayer", firstAnimeLayer);
    b.field("secondAnimeLayer", secondAnimeLayer);
    b.field("endingLayer", endingLayer);

    b.field("clWa", clWa);
    b.field("clBa", clBa);
    b.field("clF", clF);
    b.field("clFa", clFa);
    b.field("clM", clM);
    b.field("clMa", clMa);

    // Scene buttons reach pushBtn through this name with a word such as NEXT; command() searches
    // for the same name, so the two must stay alike.
    b.handler("pushBtn", &EndingMgr::pushBtn);
}

std::string EndingMgr::clearTimeText(int seconds) {
    // A damaged store could hold a negative time; it reads as no time at all.
    int t = seconds > 0 ? seconds : 0;
    // 7230 gives h 2, m 0 and s 30, so the minutes are left out: "2時間30秒".
    int h = t / 3600, m = (t % 3600) / 60, s = (t % 3600) % 60;
    std::string out;
    if (h != 0) out += std::to_string(h) + "時間";
    if (m != 0) out += std::to_string(m) + "分";
    if (s != 0) out += std::to_string(s) + "秒";
    return out;
}

std::string EndingMgr::shareText(const std::string& clearTime) {
    return clearTime + "で脱出成功！無料脱出ゲームアプリ「ミズナギ」" + MZ_SHARE_URL + " #脱出ゲーム";
}

// Puts the scene in its opening state before the first task runs: what the tasks fade in starts
// transparent, and the NEXT button stays hidden until initAnime has set status to 1.
void EndingMgr::start() {
    ads().initialize([] {});
    RequestInterstitial();

    clearTimeStr = clearTimeText(prefs().getInt(Const::GAME_TIME, 0));
    tweetBtnText->setText("脱出まで" + clearTimeStr);
    snsTimeText->setText("<color=#FF6F00>" + clearTimeStr + "</color>でした");

    animeBtn->setShown(false);
    for (View* t : fTexts) t->setColor(clWa);
    fPhotoImg->setColor(clWa);
    sFemaleImg->setColor(clWa);
    sMaleImg->setColor(clWa);
    sFemaleText->setColor(clFa);
    sMaleText->setColor(clMa);
    sMyText->setColor(clBa);
    sCenterText->setColor(clBa);

    LastLayer->setShown(false);
    snsWindowObj->setShown(false);
    snsWindowCloseBtn->setShown(false);
    snsWindowImg->setScale({0.5f, 0.5f});

    startTask(initAnime());
}

void EndingMgr::RequestInterstitial() {
    // On the first call there is no ad to drop; after a close the old one goes before its
    // successor is made.
    if (is_close_interstitial) interstitial.reset();
    interstitial = ads().createInterstitial(MZ_INTERSTITIAL_UNIT);
    interstitial->load();
    interstitial->onClosed = [this] { HandleAdClosed(); };
    is_close_interstitial = false;
}

// Runs inside the closed ad's own event: the ads service no longer touches the ad after it.
void EndingMgr::HandleAdClosed() {
    // Has to be set before the request, which drops the old ad because of it and then clears it
    // again. Each closed ad thus leads to loading the next.
    is_close_interstitial = true;
    RequestInterstitial();
}

// Waits a frame, so the sharing starts outside the button press that asked for it. The text uses
// the clearTimeStr that start() has filled.
Task EndingMgr::Share() {
    co_await nextFrame();
    share().share(shareText(clearTimeStr), "", files().dataPath() + "/icon.png");
}

// With animeBtn hidden, pushBtn ignores NEXT, so a second press cannot open the window again. The
// close button appears only when the half-second growth is done.
void EndingMgr::openShareWindow() {
    animeBtn->setShown(false);
    LastLayer->setShown(true);
    snsWindowObj->setShown(true);
    tweens()
        .sequence()
        .append(tweens().scale(snsWindowImg, {1, 1}, 0.5f).ease(Ease::OutBack))
        .callback([this] { snsWindowCloseBtn->setShown(true); })
        .target(snsWindowImg);
    soundMgr->playSE(SoundMgr::END1_LAST);
}

void EndingMgr::pushBtn(const std::string& str) {
    // A tap before start() would be undone by it.
    if (!started) return;
    soundMgr->playSE(SoundMgr::END1_CLICK);
    if (str == "NEXT") {
        // NEXT counts only while its button waits for the player, so one step runs at a time.
        if (!animeBtn->shown()) return;
        // status is the place in the ending: initAnime sets 1, initAnime2 sets 2, and each
        // initAnime3 adds one, so twelve presses lead from 2 to 14. At 0 the opening lines are
        // still running and the button is hidden.
        if (status == 14) {
            openShareWindow();
        } else if (status == 1) {
            animeBtn->setShown(false);
            startTask(initAnime2());
        } else if (status >= 2 && status <= 13) {
            animeBtn->setShown(false);
            // initAnime2 starts this sound as the photo fades in; the next press ends it.
            soundMgr->stopSE(SoundMgr::END1_TORI);
            startTask(initAnime3());
        }
    } else if (str == "CM_END") {
        LastLayer->setShown(true);
    } else if (str == "REVIEW") {
        urlOpener().open(std::string("market://details?id=") + MZ_APP_ID);
    } else if (str == "TITLE") {
        prefs().setInt(Const::GETAD, 1);
        loadScene("TitleScene");
    } else if (str == "INT") {
        // Without a loaded ad the press does nothing more; it does not wait for one.
        if (interstitial && interstitial->isLoaded()) interstitial->show();
    } else if (str == "TWEET" || str == "SNS_TWEET") {
        startTask(Share());
    } else if (str == "SNS_CLOSE") {
        // LastLayer stays shown and animeBtn stays hidden, so NEXT cannot bring the window back.
        snsWindowObj->setShown(false);
    } else if (str == "APP1") {
        urlOpener().open(std::string("market://details?id=") + MZ_OTHER_APP_ID);
    }
}

// Escape presses the wired close button itself, so closing goes through pushBtn as it does for a
// tap. Any other command returns false at once.
bool EndingMgr::command(const Command& c) {
    if (c.kind != CommandKind::Escape) return false;
    const std::string me = ownerName();
    return pressMatching(engine(), [&](const View& v) { return wiredTo(v, me, "pushBtn", "SNS_CLOSE"); });
}

void EndingMgr::describe(nlohmann::json& state) const {
    nlohmann::json e = {{"status", status},
                        {"clearTimeStr", clearTimeStr},
                        {"isCloseInterstitial", is_close_interstitial},
                        {"interstitialLoaded", interstitial && interstitial->isLoaded()}};
    // The view pointers are null until bind() has filled them, so each size is added only when its
    // view is there.
    if (snsWindowImg) e["snsWindowScale"] = snsWindowImg->scale().x;
    if (fWhiteImg) e["whiteScale"] = fWhiteImg->scale().x;
    if (rtFBlackImg) e["blackPanelSize"] = {rtFBlackImg->size().x, rtFBlackImg->size().y};
    state["ending"] = e;
}

}  // namespace mz
