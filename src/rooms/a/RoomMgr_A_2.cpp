/*
 * Draws the rose from the state of ITEM_WATER and, when the water is selected, plays the pouring
 * as a task. That task ends on sprite 1, the same picture changeAction chooses once the water is
 * used, so leaving and returning shows no jump.
 */
#include "rooms/a/RoomMgr_A_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_A_2::bindRoom(Binder& b) {
    b.field("roseImg", roseImg, Binder::Need::Image);
    b.field("roseBtn", roseBtn, Binder::Need::Button);
    b.sprites("roseSps", roseSps, 4);
}

void RoomMgr_A_2::showRose(std::size_t i) {
    if (i < roseSps.size()) roseImg->setSprite(roseSps[i]);
}

void RoomMgr_A_2::changeAction() {
    showRose(itemState(mgr, Const::ITEM_WATER) == 2 ? 1 : 0);
    roseBtn->setShown(true);
    Room::changeAction();
}

void RoomMgr_A_2::pushEvent(const std::string& str) {
    (void)str;
    // The used state is tested first, so after the pouring a tap gets this remark whatever is
    // selected.
    if (itemState(mgr, Const::ITEM_WATER) == 2) mgr->showMessage("花枯れたけど、この水なに。。。");
    else if (mgr->isSelected(Const::ITEM_WATER)) startTask(waterAnime());
    else mgr->showMessage("綺麗なバラだけど、水は入ってないみたいだ");
}

// Sprites run 2, 3, 1 over 2.5 seconds, and the lock lives in the coroutine's frame, so it spans
// both waits.
Task RoomMgr_A_2::waterAnime() {
    InputLock input(*mgr);
    roseBtn->setShown(false);  // until the view is entered again
    mgr->playSE(SoundMgr::GAME_OYU);
    showRose(2);
    co_await wait(1.5);

    showRose(3);
    mgr->stopSE(SoundMgr::GAME_OYU);
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_FLOWER);
    showRose(1);
    mgr->showMessage("枯れちゃったぞ！何だこの水は・・・");
    // Progress is written after the last wait; until then ITEM_WATER is not yet 2.
    mgr->updateValue(Const::ITEM_WATER, RoomHost::UPDATE_USE);
    mgr->updateFlg(Const::DATA_TONARI, 1);
}

// The third hint is about the wilted rose.
bool RoomMgr_A_2::offersHint(int i) const { return i < 2 || itemState(mgr, Const::ITEM_WATER) == 2; }

}  // namespace mz
