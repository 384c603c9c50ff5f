// Hint window, video offer and the rewarded video's life cycle.
#include "core/GameMgr.h"
#include "platform/Ads.h"
#include "platform/Services.h"
#include "services/SoundMgr.h"

namespace mz {

// While a room's timed sequence holds the operation lock, the window could not be closed
// (navigation ignores its close button then), so no hint opens, as no other window does.
void GameMgr::showHint(const std::string& message) {
    if (!sousaFlg) return;
    messageFlg = false;
    // Blocks the arrows and the settings button until PushRootBtn(11) closes the window.
    rootFlg = false;
    playSE(SoundMgr::GAME_HINT);
    hintText->setText(message);
    // The && chain stops at a null rewardedAd, before isLoaded is called on it. The network is
    // asked as well, which showHintSp does not do.
    bool ready = rewardedAd && rewardedAd->isLoaded() && network().reachable();
    movieWaitObj->setShown(!ready);
    movieBtnObj->setShown(ready);
    hintWindow->setShown(true);
}

// Shows a hint at once if it is already unlocked; otherwise offers the video and remembers the
// hint for later.
void GameMgr::showHintSp(const std::string& message, const std::string& index) {
    if (!sousaFlg) return;
    // find is used instead of [] so that asking about an unknown index does not add an entry to
    // hintDic. An unknown index counts as locked.
    auto it = hintDic.find(index);
    if (it != hintDic.end() && it->second != 0) {
        showHint(message);
        return;
    }
    // Kept until tick sees the earned reward, then used to unlock the hint and show its text.
    hintIndex = index;
    adMessage = message;
    bool ready = rewardedAd && rewardedAd->isLoaded();
    movieBtnObj->setShown(ready);
    movieWaitObj->setShown(!ready);
    movieWindow->setShown(true);
}

void GameMgr::showAd() {
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

// Makes a new ad object, wires its events to the handlers and starts loading. The member owns the
// ad, and assigning a new one destroys the one before.
void GameMgr::CreateAndLoadRewardedAd() {
    rewardedAd = ads().createRewarded(MZ_REWARDED_UNIT);
    // The handlers are attached before load(), so a result that comes back at once still finds
    // them.
    rewardedAd->onLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->onFailedToLoad = [this] { HandleRewardedAdFailedToLoad(); };
    rewardedAd->onFailedToShow = [this] { HandleRewardedAdFailedToShow(); };
    rewardedAd->onEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->onClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->load();
}

void GameMgr::HandleRewardedAdLoaded() {
    movieWaitObj->setShown(false);
    movieBtnObj->setShown(true);
}

// Starts a waiting task rather than loading again straight away, so a dead connection does not
// turn into a tight retry loop.
void GameMgr::HandleRewardedAdFailedToLoad() { startTask(_waitConnectReward()); }

void GameMgr::HandleRewardedAdFailedToShow() {}

// Only leaves a mark. The next tick unlocks the hint and opens the window, outside the ad's
// callback.
void GameMgr::HandleUserEarnedReward() { rewardFlg = true; }

void GameMgr::HandleRewardedAdClosed() {
    movieWaitObj->setShown(true);
    movieBtnObj->setShown(false);
    CreateAndLoadRewardedAd();
}

// Checks once a second and ends after the first time the network is reachable. If the new load
// fails too, HandleRewardedAdFailedToLoad starts another task.
Task GameMgr::_waitConnectReward() {
    while (true) {
        co_await wait(1.0);
        if (network().reachable()) {
            CreateAndLoadRewardedAd();
            co_return;
        }
    }
}

}  // namespace mz
