#include "rooms/a/RoomMgr_A_1.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_A_1::bindRoom(Binder& b) {
    b.field("tvImg", tvImg, Binder::Need::Image);
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("yunomiImg", yunomiImg, Binder::Need::Image);
    b.field("doorBtn", doorBtn, Binder::Need::Button);
    b.sprites("tvSps", tvSps, 3);
}

void RoomMgr_A_1::changeAction() {
    int tv = 0;
    if (itemState(mgr, Const::ITEM_100YEN) != 2) tv = 0;
    else if (flagValue(mgr, Const::DATA_INPUT_TANA) != 1) tv = 1;
    else if (itemState(mgr, Const::ITEM_100YEN_NEW) == 2) tv = itemState(mgr, Const::ITEM_REMOTE) == 2 ? 2 : 1;
    if (std::size_t(tv) < tvSps.size()) tvImg->setSprite(tvSps[std::size_t(tv)]);

    // The door is shut again on every visit.
    doorImg->setShown(false);
    yunomiImg->setShown(false);
    doorBtn->setShown(true);
    Room::changeAction();
}

void RoomMgr_A_1::pushEvent(const std::string& str) {
    if (str == "DOOR") {
        doorImg->setShown(true);
        doorBtn->setShown(false);
        mgr->playSE(SoundMgr::GAME_DOOR);
        yunomiImg->setShown(itemState(mgr, Const::ITEM_YUNOMI) == 0);
    } else if (str == "YUNOMI") {
        takeItem(*mgr, Const::ITEM_YUNOMI, yunomiImg);
    }
}

}  // namespace mz
