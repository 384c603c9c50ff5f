/*
 * A view to look at only: taps do nothing, and its single hint button follows hint mode, which a
 * refresh applies again only while isHint is set.
 */
#include "rooms/f/RoomMgr_F_1_1.h"

#include "core/GameMgr.h"
#include "platform/Binder.h"

namespace mz {

void RoomMgr_F_1_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.handler("pushHintBtn", &RoomMgr_F_1_1::pushHintBtn);
}

void RoomMgr_F_1_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_F_1_1::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_F_1_1::setHintMode() { showByHintMode(hintBtn1); }

// Every index gets the one hint of this view.
void RoomMgr_F_1_1::pushHintBtn(int index) {
    (void)index;
    mgr->showHint("図形とアルファベットを覚えておきましょう");
}

}  // namespace mz
