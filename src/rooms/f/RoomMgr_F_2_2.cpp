#include "rooms/f/RoomMgr_F_2_2.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_F_2_2::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("sawImg", sawImg, Binder::Need::Image);
    b.handler("pushHintBtn", &RoomMgr_F_2_2::pushHintBtn);
}

void RoomMgr_F_2_2::changeAction() {
    sawImg->setShown(itemState(mgr, Const::ITEM_SAW) == 0);
    if (isHint) setHintMode();
}

// Only the saw's own button calls this, so it is reached only while the saw lies there.
void RoomMgr_F_2_2::pushEvent(const std::string& str) {
    (void)str;
    takeItem(*mgr, Const::ITEM_SAW, sawImg);
}

void RoomMgr_F_2_2::setHintMode() { showByHintMode(hintBtn1); }

// Every index gets the one hint of this view.
void RoomMgr_F_2_2::pushHintBtn(int index) {
    (void)index;
    mgr->showHint("アルファベットを覚えておきましょう");
}

}  // namespace mz
