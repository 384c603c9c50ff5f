#include "rooms/e/RoomMgr_E_2.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_E_2::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.field("eYukaBtn", eYukaBtn, Binder::Need::Button);
    b.handler("pushHintBtn", &RoomMgr_E_2::pushHintBtn);
}

void RoomMgr_E_2::changeAction() {
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    if (isHint) setHintMode();
}

// The floor and the futon on it are one button: the first tap with the futon lays it
// out, every later tap lies down, whatever is selected then.
void RoomMgr_E_2::pushEvent(const std::string& str) {
    (void)str;
    if (mgr->isSelected(Const::ITEM_FUTON)) {
        mgr->playSE(SoundMgr::GAME_FUTON_NERU);
        mgr->updateValue(Const::ITEM_FUTON, GameMgr::UPDATE_USE);
        futonImg->setShown(true);
    } else if (itemState(mgr, Const::ITEM_FUTON) == 2) {
        mgr->futonFade();
    }
}

void RoomMgr_E_2::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
}

void RoomMgr_E_2::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("四角いものを");
    else if (index == 1) mgr->showHintSp("布団を敷いて休みましょう", Const::HINT_E_2);
}

}  // namespace mz
