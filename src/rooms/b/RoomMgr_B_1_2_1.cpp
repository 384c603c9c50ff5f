#include "rooms/b/RoomMgr_B_1_2_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_B_1_2_1::bindRoom(Binder& b) {
    b.field("waterImg", waterImg, Binder::Need::Image);
    b.field("waterBtn", waterBtn, Binder::Need::Button);
    b.field("legImg", legImg, Binder::Need::Image);
    b.sprites("waterSps", waterSps, 3);
}

void RoomMgr_B_1_2_1::showWater(std::size_t i) {
    if (i < waterSps.size()) waterImg->setSprite(waterSps[i]);
}

// The rod is spent at the start of the fetch and the bottle taken at its end; a game closed
// in between must not lose the bottle for good.
bool RoomMgr_B_1_2_1::fetchInterrupted() const {
    return itemState(mgr, Const::ITEM_BOU) == 2 && itemState(mgr, Const::ITEM_WATER) == 0;
}

void RoomMgr_B_1_2_1::changeAction() {
    waterImg->setShown(itemState(mgr, Const::ITEM_BOU) != 2);
    if (fetchInterrupted()) {
        // The game ended while the rod was pulling the bottle over: it lies within reach.
        showWater(2);
        waterImg->setShown(true);
        waterBtn->setShown(true);
    }
    // The man leaves only while nobody watches: the leg goes on the next visit.
    if (itemState(mgr, Const::ITEM_WATER) != 0) {
        legImg->setShown(false);
        status = 1;
    } else {
        legImg->setShown(true);
    }
    if (flagValue(mgr, Const::DATA_TONARI) == 1) {
        mgr->stopSE(SoundMgr::GAME_TONARI);
        mgr->updateFlg(Const::DATA_TONARI, 2);
    }
    Room::changeAction();
}

void RoomMgr_B_1_2_1::pushEvent(const std::string& str) {
    if (str == "WATER") {
        if (fetchInterrupted()) takeItem(*mgr, Const::ITEM_WATER, waterImg);
        else if (mgr->isSelected(Const::ITEM_BOU)) startTask(waterAnime());
        else mgr->showMessage("水があるけど、微妙に届かない");
    } else if (str == "LEG") {
        if (status == 0) mgr->showMessage("男の人が寝ているのかな?");
        else if (status == 1) mgr->showMessage("あれ？");
    } else if (str == "ANOTHER") {
        mgr->showMessage("もう一本水がある");
    }
}

Task RoomMgr_B_1_2_1::waterAnime() {
    InputLock input(*mgr);
    // The rod is spent first, so the bar always has room for the bottle.
    mgr->updateValue(Const::ITEM_BOU, RoomHost::UPDATE_USE);
    waterBtn->setShown(false);
    showWater(0);
    co_await wait(1.0);

    showWater(1);
    co_await wait(1.0);

    showWater(2);
    co_await wait(1.0);

    waterImg->setShown(false);
    mgr->updateValue(Const::ITEM_WATER, RoomHost::UPDATE_GET);
}

}  // namespace mz
