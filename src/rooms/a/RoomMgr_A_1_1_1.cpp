/*
 * Plays the insertion of the selected coin, marks that coin as used and moves to A_1_1. The timed
 * part runs as a task, with the slot button hidden and the input lock held across its waits.
 */
#include "rooms/a/RoomMgr_A_1_1_1.h"

#include "data/Const.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_A_1_1_1::bindRoom(Binder& b) {
    b.field("coinImg", coinImg, Binder::Need::Image);
    b.sprites("coinSps", coinSps, 2);
    b.field("coinBtn", coinBtn, Binder::Need::Button);
}

void RoomMgr_A_1_1_1::changeAction() {
    coinImg->setShown(false);
    if (!coinSps.empty()) coinImg->setSprite(coinSps[0]);
    Room::changeAction();
}

void RoomMgr_A_1_1_1::pushEvent(const std::string& str) {
    (void)str;  // the slot is the only thing to tap
    // With neither coin selected, a tap does nothing.
    if (mgr->isSelected(Const::ITEM_100YEN)) startTask(coinAnime(0));
    else if (mgr->isSelected(Const::ITEM_100YEN_NEW)) startTask(coinAnime(1));
}

Task RoomMgr_A_1_1_1::coinAnime(int kbn) {
    InputLock input(*mgr);
    coinBtn->setShown(false);
    coinImg->setShown(true);
    co_await wait(1.0);

    if (coinSps.size() > 1) coinImg->setSprite(coinSps[1]);
    mgr->playSE(SoundMgr::GAME_100YEN_IN);
    co_await wait(1.0);

    coinImg->setShown(false);
    co_await wait(1.0);

    // The coin is spent before the move because A_1_1 picks its status from the item states; kbn 1
    // spends ITEM_100YEN_NEW, and other values spend ITEM_100YEN.
    mgr->updateValue(kbn == 1 ? Const::ITEM_100YEN_NEW : Const::ITEM_100YEN, RoomHost::UPDATE_USE);
    coinBtn->setShown(true);
    input.release();  // before the move: PushRoomBtn ignores calls while locked
    mgr->PushRoomBtn("A_1_1");
}

}  // namespace mz
