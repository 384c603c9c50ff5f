#include "rooms/a/RoomMgr_A_4.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_A_4::bindRoom(Binder& b) {
    b.field("rBtn", rBtn, Binder::Need::Button);
    b.field("handleBeforeImg", handleBeforeImg, Binder::Need::Image);
    b.field("handleAfterImg", handleAfterImg, Binder::Need::Image);
}

void RoomMgr_A_4::changeAction() {
    if (flagValue(mgr, Const::DATA_INPUT_REIZOUKO) == 1) {
        rBtn->setShown(false);
        handleBeforeImg->setShown(false);
        handleAfterImg->setShown(itemState(mgr, Const::ITEM_HANDLE) == 0);
    } else {
        rBtn->setShown(true);
        handleBeforeImg->setShown(true);
        handleAfterImg->setShown(false);
    }
    Room::changeAction();
}

// Only the loose handle's own button calls this, so it is reached only while it lies there.
void RoomMgr_A_4::pushEvent(const std::string& str) {
    (void)str;
    takeItem(*mgr, Const::ITEM_HANDLE, handleAfterImg);
}

}  // namespace mz
