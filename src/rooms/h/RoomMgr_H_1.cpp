/*
 * Keeps the lamp picture in step with its stored item state at every refresh and answers the two
 * hint buttons.
 */
#include "rooms/h/RoomMgr_H_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_H_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.handler("pushHintBtn", &RoomMgr_H_1::pushHintBtn);
}

void RoomMgr_H_1::changeAction() {
    lightImg->setShown(itemState(mgr, Const::ITEM_LUMP) == 0);
    if (isHint) setHintMode();
}

void RoomMgr_H_1::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_H_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
}

// Index 0 shows plain text, while 1 goes through showHintSp with a hint id of its own; other
// values do nothing.
void RoomMgr_H_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("掛け軸が大事です");
    else if (index == 1) mgr->showHintSp("掛け軸の上を見てみましょう", Const::HINT_H_1);
}

}  // namespace mz
