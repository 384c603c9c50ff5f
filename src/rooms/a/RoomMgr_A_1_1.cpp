/*
 * Turns saved progress into a status in changeAction, and pushEvent then answers a tap on the TV
 * by that status. Using the remote is the one tap that moves the status on, from 2 to 3.
 */
#include "rooms/a/RoomMgr_A_1_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_A_1_1::RoomMgr_A_1_1() : Room({.hints = {{0, "なにか装置がついてますね"}}}) {}

void RoomMgr_A_1_1::bindRoom(Binder& b) {
    b.field("tvImg", tvImg, Binder::Need::Image);
    b.field("rCoinBtn", rCoinBtn, Binder::Need::Button);
    b.sprite("tvSp", tvSp);
}

// The tests run in story order, and the first unmet one decides. ITEM_100YEN at 2 with
// DATA_INPUT_TANA at 0 gives status 1; once the flag is 1, status drops back to 0 until
// ITEM_100YEN_NEW is also 2.
void RoomMgr_A_1_1::changeAction() {
    if (itemState(mgr, Const::ITEM_100YEN) != 2) {
        status = 0;
        rCoinBtn->setShown(true);
        tvImg->setShown(false);
    } else if (flagValue(mgr, Const::DATA_INPUT_TANA) != 1) {
        status = 1;
        tvImg->setShown(true);
    } else if (itemState(mgr, Const::ITEM_100YEN_NEW) != 2) {
        status = 0;
        rCoinBtn->setShown(true);
        tvImg->setShown(false);
    } else if (itemState(mgr, Const::ITEM_REMOTE) != 2) {
        status = 2;
        tvImg->setShown(true);
    } else {
        status = 3;
        tvImg->setShown(true);
        tvImg->setSprite(tvSp);
    }
    Room::changeAction();
}

void RoomMgr_A_1_1::pushEvent(const std::string& str) {
    if (str != "TV") return;
    switch (status) {
        case 0:
            mgr->showMessage("何も映ってない");
            break;
        case 1:
            mgr->showMessage("放送してないじゃん");
            break;
        case 2:
            if (mgr->isSelected(Const::ITEM_REMOTE)) {
                // Status and picture change here at once, so the next tap already gets the reply
                // for 3. The spent remote lets changeAction arrive at the same state on a later
                // visit.
                status = 3;
                tvImg->setSprite(tvSp);
                mgr->updateValue(Const::ITEM_REMOTE, GameMgr::UPDATE_USE);
                mgr->playSE(SoundMgr::GAME_REMOTE_SET);
            } else {
                mgr->showMessage("さっきと同じだ");
            }
            break;
        case 3:
            mgr->showMessage("100円入れないと外出れないのかよ！");
            break;
        default:
            break;
    }
}

}  // namespace mz
