#include "rooms/c/RoomMgr_C.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_C::bindRoom(Binder& b) {
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.field("rDoorBtn", rDoorBtn, Binder::Need::Button);
    b.field("rRoomBtn", rRoomBtn, Binder::Need::Button);
}

void RoomMgr_C::changeAction() {
    if (flagValue(mgr, Const::DATA_INPUT_DOOR_BED) == 1) {
        doorImg->setShown(true);
        rRoomBtn->setShown(true);
        rDoorBtn->setShown(false);
        futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    } else {
        // The futon is only ever seen through the open door, so it is left as it is.
        doorImg->setShown(false);
        rRoomBtn->setShown(false);
        rDoorBtn->setShown(true);
    }
    Room::changeAction();
}

}  // namespace mz
