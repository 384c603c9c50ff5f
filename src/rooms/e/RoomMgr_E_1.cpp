#include "rooms/e/RoomMgr_E_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_E_1::bindRoom(Binder& b) {
    b.field("kinkoImg", kinkoImg, Binder::Need::Image);
    b.field("keyImg", keyImg, Binder::Need::Image);
}

void RoomMgr_E_1::validate(SceneCheck& check) {
    Room::validate(check);
    // The shut safe leaves keyImg "shown": only its place inside the open safe hides it.
    requireInside(check, keyImg, kinkoImg, "keyImg", "kinkoImg");
}

void RoomMgr_E_1::changeAction() {
    if (flagValue(mgr, Const::DATA_INPUT_KINKO) == 1) {
        kinkoImg->setShown(true);
        keyImg->setShown(itemState(mgr, Const::ITEM_KEY) == 0);
    } else {
        kinkoImg->setShown(false);
        keyImg->setShown(true);
    }
    Room::changeAction();
}

// Only the key's own button calls this, so it is reached only while the key lies there.
void RoomMgr_E_1::pushEvent(const std::string& str) {
    (void)str;
    takeItem(*mgr, Const::ITEM_KEY, keyImg);
}

}  // namespace mz
