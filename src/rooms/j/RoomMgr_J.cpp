/*
 * Rebuilds the hall from stored state: the coin while its item state is 0, the geta at state 2,
 * and the door image or the lock button by the entrance flag. Leaving needs the geta at state 2,
 * otherwise a message is shown.
 */
#include "rooms/j/RoomMgr_J.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

RoomMgr_J::RoomMgr_J()
    : Room({.hints = {{0, "よーーーくみましょう"},
                      {1, "右下に何か挟まってます", Const::HINT_J}}}) {}

void RoomMgr_J::bindRoom(Binder& b) {
    b.field("coinImg", coinImg, Binder::Need::Image);
    b.field("getaImg", getaImg, Binder::Need::Image);
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("rInputBtn", rInputBtn, Binder::Need::Button);
}

void RoomMgr_J::changeAction() {
    coinImg->setShown(itemState(mgr, Const::ITEM_100YEN_NEW) == 0);
    getaImg->setShown(itemState(mgr, Const::ITEM_GETA) == 2);
    // Exactly one of the two is shown: flag 1 gives the door image, any other value the lock
    // button.
    bool open = flagValue(mgr, Const::DATA_INPUT_GENKAN) == 1;
    doorImg->setShown(open);
    rInputBtn->setShown(!open);
    Room::changeAction();
}

// The event button lies in the open doorway, so only the geta decide here.
void RoomMgr_J::pushEvent(const std::string& str) {
    (void)str;
    if (itemState(mgr, Const::ITEM_GETA) == 2) mgr->endAnimation();
    else mgr->showMessage("裸足で出るわけにはいかないな。。。");
}

}  // namespace mz
