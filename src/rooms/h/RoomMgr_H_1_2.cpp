/*
 * Holds no puzzle state: a refresh touches the hint button if hint mode is on, and its handler
 * shows the same text whatever index arrives.
 */
#include "rooms/h/RoomMgr_H_1_2.h"

#include "core/GameMgr.h"
#include "platform/Binder.h"

namespace mz {

void RoomMgr_H_1_2::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.handler("pushHintBtn", &RoomMgr_H_1_2::pushHintBtn);
}

void RoomMgr_H_1_2::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_H_1_2::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_H_1_2::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_H_1_2::pushHintBtn(int index) {
    (void)index;
    mgr->showHint("図形とアルファベットを覚えておきましょう");
}

}  // namespace mz
