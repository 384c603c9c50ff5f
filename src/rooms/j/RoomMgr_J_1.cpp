/*
 * Handles the two taps of the doorstep, which share their state with the hall through the geta's
 * item state and the entrance flag. Putting the geta down marks them used, and a later door tap
 * reads that state to choose between the ending and the refusal.
 */
#include "rooms/j/RoomMgr_J_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_J_1::RoomMgr_J_1()
    : Room({.hints = {{0, "裸足で出るのはちょっと"},
                      {1, "下駄を探しましょう", Const::HINT_J_1}}}) {}

void RoomMgr_J_1::bindRoom(Binder& b) {
    b.field("getaImg", getaImg, Binder::Need::Image);
    b.field("doorImg", doorImg, Binder::Need::Image);
}

void RoomMgr_J_1::changeAction() {
    getaImg->setShown(itemState(mgr, Const::ITEM_GETA) == 2);
    doorImg->setShown(flagValue(mgr, Const::DATA_INPUT_GENKAN) == 1);
    Room::changeAction();
}

void RoomMgr_J_1::pushEvent(const std::string& str) {
    if (str == "GETA") {
        if (!mgr->isSelected(Const::ITEM_GETA)) return;
        mgr->playSE(SoundMgr::GAME_GETA_PUT);
        mgr->updateValue(Const::ITEM_GETA, GameMgr::UPDATE_USE);
        // Shown directly, so the picture does not depend on a later changeAction.
        getaImg->setShown(true);
    } else if (str == "DOOR") {
        bool open = flagValue(mgr, Const::DATA_INPUT_GENKAN) == 1;
        if (!open) return;  // still locked: the doors just stay shut
        if (itemState(mgr, Const::ITEM_GETA) == 2) mgr->endAnimation();
        else mgr->showMessage("裸足で出るわけにはいかないな。。。");
    }
}

}  // namespace mz
