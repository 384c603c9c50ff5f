/*
 * Binds the single hint button only when isHint is set, and gives events and hint taps no effect.
 */
#include "rooms/RoomMgr_.h"

#include "platform/Binder.h"

namespace mz {

void RoomMgr_::bindRoom(Binder& b) {
    if (isHint) b.field("hintBtn1", hintBtn1);
    b.handler("pushHintBtn", &RoomMgr_::pushHintBtn);
}

void RoomMgr_::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_::pushHintBtn(int index) { (void)index; }

}  // namespace mz
