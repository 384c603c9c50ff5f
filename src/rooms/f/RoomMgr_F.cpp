#include "rooms/f/RoomMgr_F.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_F::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.handler("pushHintBtn", &RoomMgr_F::pushHintBtn);
}

void RoomMgr_F::changeAction() {
    lightImg->setShown(itemState(mgr, Const::ITEM_LUMP) == 2);
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    if (isHint) setHintMode();
}

void RoomMgr_F::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_F::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_F::pushHintBtn(int index) { (void)index; }

}  // namespace mz
