/*
 * Redraws the pot, the teapot set and the wall panel from saved progress, with no tap handling or
 * progress changes of its own.
 */
#include "rooms/b/RoomMgr_B.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_B::bindRoom(Binder& b) {
    b.field("tuboImg", tuboImg, Binder::Need::Image);
    b.field("ochaSetImg", ochaSetImg, Binder::Need::Image);
    b.field("holeImg", holeImg, Binder::Need::Image);
    b.sprite("tuboSp", tuboSp);
    b.sprite("holeSp", holeSp);
}

void RoomMgr_B::changeAction() {
    // There is no else branch: until the saw is used, the pot keeps the picture it already has.
    // The handle sprite on the panel below works the same way.
    if (itemState(mgr, Const::ITEM_SAW) == 2) tuboImg->setSprite(tuboSp);
    ochaSetImg->setShown(itemState(mgr, Const::ITEM_OCHA_SET) == 0);
    // Once pulled off, the panel is gone and the background shows the hole.
    if (flagValue(mgr, Const::DATA_HOLE) == 1) {
        holeImg->setShown(false);
    } else {
        holeImg->setShown(true);
        if (itemState(mgr, Const::ITEM_HANDLE) == 2) holeImg->setSprite(holeSp);
    }
    Room::changeAction();
}

}  // namespace mz
