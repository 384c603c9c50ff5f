/*
 * Derives both pictures afresh from item states at each refresh: an item in state 2 shows its
 * picture, while any other state hides it.
 */
#include "rooms/f/RoomMgr_F.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_F::bindRoom(Binder& b) {
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
}

void RoomMgr_F::changeAction() {
    lightImg->setShown(itemState(mgr, Const::ITEM_LUMP) == 2);
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    Room::changeAction();
}

}  // namespace mz
