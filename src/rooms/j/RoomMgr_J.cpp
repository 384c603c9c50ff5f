#include "rooms/j/RoomMgr_J.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_J::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("coinImg", coinImg, Binder::Need::Image);
    b.field("getaImg", getaImg, Binder::Need::Image);
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("rInputBtn", rInputBtn, Binder::Need::Button);
    b.handler("pushHintBtn", &RoomMgr_J::pushHintBtn);
}

void RoomMgr_J::changeAction() {
    coinImg->setShown(itemState(mgr, Const::ITEM_100YEN_NEW) == 0);
    getaImg->setShown(itemState(mgr, Const::ITEM_GETA) == 2);
    bool open = flagValue(mgr, Const::DATA_INPUT_GENKAN) == 1;
    doorImg->setShown(open);
    rInputBtn->setShown(!open);
    if (isHint) setHintMode();
}

// The event button lies in the open doorway, so only the geta decide here.
void RoomMgr_J::pushEvent(const std::string& str) {
    (void)str;
    if (itemState(mgr, Const::ITEM_GETA) == 2) mgr->endAnimation();
    else mgr->showMessage("裸足で出るわけにはいかないな。。。");
}

void RoomMgr_J::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
}

void RoomMgr_J::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("よーーーくみましょう");
    else if (index == 1) mgr->showHintSp("右下に何か挟まってます", Const::HINT_J);
}

}  // namespace mz
