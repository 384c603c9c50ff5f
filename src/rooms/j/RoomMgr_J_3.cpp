#include "rooms/j/RoomMgr_J_3.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_J_3::bindRoom(Binder& b) {
    b.field("coinImg", coinImg, Binder::Need::Image);
    b.sprite("coinSp", coinSp);
    b.field("coinBtn", coinBtn, Binder::Need::Button);
}

// Read before coinAnime swaps the sprite, as the resting picture could not be recovered
// afterwards.
void RoomMgr_J_3::awake() {
    if (coinImg) stuckSp_ = coinImg->sprite();
}

void RoomMgr_J_3::changeAction() {
    bool lying = itemState(mgr, Const::ITEM_100YEN_NEW) == 0;
    coinImg->setShown(lying);
    coinBtn->setShown(lying);
    if (lying && !stuckSp_.empty()) coinImg->setSprite(stuckSp_);
    Room::changeAction();
}

void RoomMgr_J_3::pushEvent(const std::string& str) {
    (void)str;  // the coin is the only thing to tap
    // Checked before the coin moves, so a full bar leaves it in the seam.
    if (mgr->isHaving()) startTask(coinAnime());
    else mgr->showMessage("これ以上持てないや。。。");
}

Task RoomMgr_J_3::coinAnime() {
    InputLock input(*mgr);
    coinBtn->setShown(false);
    coinImg->setSprite(coinSp);
    mgr->playSE(SoundMgr::GAME_100YEN_GET);
    co_await wait(1.0);

    mgr->updateValue(Const::ITEM_100YEN_NEW, RoomHost::UPDATE_GET);
    coinImg->setShown(false);
}

}  // namespace mz
