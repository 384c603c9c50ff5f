/*
 * Switches between two poses on each FUTON tap, keeping the futon picture, the coin and status in
 * step. The pose is forgotten between visits, while the coin's presence comes from its stored item
 * state.
 */
#include "rooms/b/RoomMgr_B_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_B_2::bindRoom(Binder& b) {
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.field("coinImg", coinImg, Binder::Need::Image);
    b.field("coinBtn", coinBtn, Binder::Need::Button);
}

void RoomMgr_B_2::showCoin(bool shown) {
    coinImg->setShown(shown);
    coinBtn->setShown(shown);
}

void RoomMgr_B_2::changeAction() {
    // Standing again on every visit.
    futonImg->setShown(false);
    showCoin(false);
    status = 0;
    Room::changeAction();
}

void RoomMgr_B_2::pushEvent(const std::string& str) {
    if (str == "FUTON") {
        if (status == 0) {
            futonImg->setShown(true);
            // State 0 means not yet taken; otherwise the coin simply stays hidden from the last
            // showCoin(false).
            if (itemState(mgr, Const::ITEM_100YEN) == 0) showCoin(true);
            mgr->playSE(SoundMgr::GAME_FUTON_NERU);
            status = 1;
        } else if (status == 1) {
            futonImg->setShown(false);
            showCoin(false);
            status = 0;
        }
    } else if (str == "100YEN") {
        // takeItem hides only the picture, so the button goes here; a refused take leaves both for
        // another try.
        if (takeItem(*mgr, Const::ITEM_100YEN, coinImg)) coinBtn->setShown(false);
    }
}

}  // namespace mz
