/*
 * Draws the lamp on its shelf while its item state is 0 and renews the hint button at a refresh if
 * hint mode is on; taps and hint presses change nothing here.
 */
#include "rooms/h/RoomMgr_H.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_H::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.handler("pushHintBtn", &RoomMgr_H::pushHintBtn);
}

void RoomMgr_H::changeAction() {
    lightImg->setShown(itemState(mgr, Const::ITEM_LUMP) == 0);
    if (isHint) setHintMode();
}

void RoomMgr_H::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_H::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_H::pushHintBtn(int index) { (void)index; }

}  // namespace mz
