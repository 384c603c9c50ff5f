#include "rooms/h/RoomMgr_H_1_1.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_H_1_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.handler("pushHintBtn", &RoomMgr_H_1_1::pushHintBtn);
}

void RoomMgr_H_1_1::changeAction() {
    lightImg->setShown(itemState(mgr, Const::ITEM_LUMP) == 0);
    if (isHint) setHintMode();
}

// Only the lamp's own button calls this, so it is reached only while the lamp stands there.
void RoomMgr_H_1_1::pushEvent(const std::string& str) {
    (void)str;
    takeItem(*mgr, Const::ITEM_LUMP, lightImg);
}

void RoomMgr_H_1_1::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_H_1_1::pushHintBtn(int index) { (void)index; }

}  // namespace mz
