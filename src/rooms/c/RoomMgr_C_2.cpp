/*
 * Serves a view with fixed texts: each tap gives the same message and each hint button the same
 * hint, whatever the argument. On entry the hint button is refreshed only in hint mode.
 */
#include "rooms/c/RoomMgr_C_2.h"

#include "core/GameMgr.h"
#include "platform/Binder.h"

namespace mz {

void RoomMgr_C_2::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.handler("pushHintBtn", &RoomMgr_C_2::pushHintBtn);
}

void RoomMgr_C_2::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_C_2::pushEvent(const std::string& str) {
    (void)str;
    mgr->showMessage("焼肉定食は美味しいけど。。。");
}

void RoomMgr_C_2::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_C_2::pushHintBtn(int index) {
    (void)index;
    mgr->showHint("図形とアルファベットを覚えておきましょう");
}

}  // namespace mz
