/*
 * Redraws the TV stand from saved progress in changeAction and answers taps in pushEvent. Each
 * redraw shuts the door and hides the teacup, which comes back when a tap makes doors().open
 * return 0.
 */
#include "rooms/a/RoomMgr_A_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Doors.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_A_1::bindRoom(Binder& b) {
    b.field("tvImg", tvImg, Binder::Need::Image);
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("yunomiImg", yunomiImg, Binder::Need::Image);
    b.field("doorBtn", doorBtn, Binder::Need::Button);
    b.sprites("tvSps", tvSps, 3);
}

void RoomMgr_A_1::changeAction() {
    // The initial 0 also covers the gap between the coins: with ITEM_100YEN at 2, DATA_INPUT_TANA
    // at 1 and ITEM_100YEN_NEW not yet 2, no branch assigns tv and sprite 0 returns.
    int tv = 0;
    if (itemState(mgr, Const::ITEM_100YEN) != 2) tv = 0;
    else if (flagValue(mgr, Const::DATA_INPUT_TANA) != 1) tv = 1;
    else if (itemState(mgr, Const::ITEM_100YEN_NEW) == 2) tv = itemState(mgr, Const::ITEM_REMOTE) == 2 ? 2 : 1;
    if (std::size_t(tv) < tvSps.size()) tvImg->setSprite(tvSps[std::size_t(tv)]);

    doors().shutAll(true);
    yunomiImg->setShown(false);
    Room::changeAction();
}

Doors RoomMgr_A_1::doors() const { return {{"DOOR", doorBtn, doorImg}}; }

void RoomMgr_A_1::pushEvent(const std::string& str) {
    if (doors().open(*mgr, str) == 0) yunomiImg->setShown(lying(Const::ITEM_YUNOMI));
    else if (str == "YUNOMI") takeItem(*mgr, Const::ITEM_YUNOMI, yunomiImg);
}

}  // namespace mz
