#include "rooms/e/RoomMgr_E_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_E_2::RoomMgr_E_2()
    : Room({.hints = {{0, "四角いものを"},
                      {1, "布団を敷いて休みましょう", Const::HINT_E_2}}}) {}

void RoomMgr_E_2::bindRoom(Binder& b) {
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.field("eYukaBtn", eYukaBtn, Binder::Need::Button);
}

void RoomMgr_E_2::changeAction() {
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);
    Room::changeAction();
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

}  // namespace mz
