#include "rooms/i/RoomMgr_I.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_I::bindRoom(Binder& b) {
    b.field("bouUpImg", bouUpImg, Binder::Need::Image);
    b.field("bouDownImg", bouDownImg, Binder::Need::Image);
    b.field("rInputBtn", rInputBtn, Binder::Need::Button);
}

void RoomMgr_I::changeAction() {
    if (flagValue(mgr, Const::DATA_INPUT_BOU) == 1) {
        bouUpImg->setShown(false);
        rInputBtn->setShown(false);
        bouDownImg->setShown(itemState(mgr, Const::ITEM_BOU) == 0);
    } else {
        bouUpImg->setShown(true);
        rInputBtn->setShown(true);
        bouDownImg->setShown(false);
    }
    Room::changeAction();
}

// The rod's own button sits on the fallen rod, so this is reached only while it lies there.
void RoomMgr_I::pushEvent(const std::string& str) {
    (void)str;
    takeItem(*mgr, Const::ITEM_BOU, bouDownImg);
}

}  // namespace mz
