/*
 * Answers taps on the scroll and the lamp with a fixed message and offers a single hint. It reads
 * and writes no progress, and a tap with another name is ignored.
 */
#include "rooms/a/RoomMgr_A_3.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"

namespace mz {

void RoomMgr_A_3::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.handler("pushHintBtn", &RoomMgr_A_3::pushHintBtn);
}

void RoomMgr_A_3::changeAction() {
    // The hint button is refreshed on entry only while hint mode is on.
    if (isHint) setHintMode();
}

void RoomMgr_A_3::pushEvent(const std::string& str) {
    if (str == "KAKEJIKU") mgr->showMessage("掛け軸だ");
    else if (str == "LUMP") mgr->showMessage("照明だ");
}

void RoomMgr_A_3::setHintMode() { showByHintMode(hintBtn1); }

// Every index gets the one hint of this view.
void RoomMgr_A_3::pushHintBtn(int index) {
    (void)index;
    mgr->showHintSp("この画面はまったく脱出に必要ありません", Const::HINT_A_3);
}

}  // namespace mz
