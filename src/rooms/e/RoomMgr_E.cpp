#include "rooms/e/RoomMgr_E.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_E::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.field("kinkoImg", kinkoImg, Binder::Need::Image);
    b.handler("pushHintBtn", &RoomMgr_E::pushHintBtn);
}

void RoomMgr_E::changeAction() {
    kinkoImg->setShown(flagValue(mgr, Const::DATA_INPUT_KINKO) == 1);
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    if (isHint) setHintMode();
}

void RoomMgr_E::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_E::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_E::pushHintBtn(int index) { (void)index; }

}  // namespace mz
