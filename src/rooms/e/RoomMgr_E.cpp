/*
 * Redraws the safe and futon pictures from stored progress at each refresh, keeping no state of
 * its own, then hands on to the base room's refresh.
 */
#include "rooms/e/RoomMgr_E.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_E::bindRoom(Binder& b) {
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.field("kinkoImg", kinkoImg, Binder::Need::Image);
}

void RoomMgr_E::changeAction() {
    kinkoImg->setShown(flagValue(mgr, Const::DATA_INPUT_KINKO) == 1);
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    Room::changeAction();
}

}  // namespace mz
