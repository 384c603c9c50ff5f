/*
 * A view with nothing to act on: taps do nothing, and a refresh only brings its two hint buttons
 * in line with hint mode.
 */
#include "rooms/e/RoomMgr_E_2_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"

namespace mz {

void RoomMgr_E_2_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.handler("pushHintBtn", &RoomMgr_E_2_1::pushHintBtn);
}

void RoomMgr_E_2_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_E_2_1::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_E_2_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
}

// Index 0 gives a plain hint, 1 the hint tied to HINT_E_2_1; other indexes are ignored.
void RoomMgr_E_2_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("不規則な天井ですね");
    else if (index == 1) mgr->showHintSp("あの四角は照明だったんですね", Const::HINT_E_2_1);
}

}  // namespace mz
