/*
 * Sets the TV and rose pictures from item states and a flag, then hands over to the shared refresh
 * in Room.
 */
#include "rooms/a/RoomMgr_A.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_A::bindRoom(Binder& b) {
    b.field("tvImg", tvImg, Binder::Need::Image);
    b.field("baraImg", baraImg, Binder::Need::Image);
    b.sprite("tvSp", tvSp);
    b.sprite("baraFallSp", baraFallSp);
}

void RoomMgr_A::changeAction() {
    // The screen keeps the switched-on picture of the scene until the channel is on.
    if (itemState(mgr, Const::ITEM_100YEN) != 2) {
        tvImg->setShown(false);
    } else if (flagValue(mgr, Const::DATA_INPUT_TANA) != 1) {
        // Past this test DATA_INPUT_TANA is 1, and the picture is hidden again until
        // ITEM_100YEN_NEW reaches 2.
        tvImg->setShown(true);
    } else if (itemState(mgr, Const::ITEM_100YEN_NEW) != 2) {
        tvImg->setShown(false);
    } else {
        tvImg->setShown(true);
        if (itemState(mgr, Const::ITEM_REMOTE) == 2) tvImg->setSprite(tvSp);
    }
    // Below state 2 the rose's sprite is left as it is.
    if (itemState(mgr, Const::ITEM_WATER) == 2) baraImg->setSprite(baraFallSp);
    Room::changeAction();
}

}  // namespace mz
