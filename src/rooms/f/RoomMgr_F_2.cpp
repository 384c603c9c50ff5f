#include "rooms/f/RoomMgr_F_2.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TwoDoors.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_F_2::bindRoom(Binder& b) {
    b.field("leftImg", leftImg, Binder::Need::Image);
    b.field("rightImg", rightImg, Binder::Need::Image);
    b.field("sawImg", sawImg, Binder::Need::Image);
    b.field("rLeftBtn", rLeftBtn, Binder::Need::Button);
    b.field("rRightBtn", rRightBtn, Binder::Need::Button);
    b.field("rInputBtn", rInputBtn, Binder::Need::Button);
    b.field("eLeftBtn", eLeftBtn, Binder::Need::Button);
    b.field("eRightBtn", eRightBtn, Binder::Need::Button);
}

void RoomMgr_F_2::validate(SceneCheck& check) {
    Room::validate(check);
    // The refresh never hides the saw: only the shut right door does.
    requireInside(check, sawImg, rightImg, "sawImg", "rightImg");
}

void RoomMgr_F_2::changeAction() {
    // Both doors are shut again on every visit.
    rLeftBtn->setShown(false);
    rRightBtn->setShown(false);
    leftImg->setShown(false);
    rightImg->setShown(false);
    bool unlocked = flagValue(mgr, Const::DATA_INPUT_TANSU) == 1;
    rInputBtn->setShown(!unlocked);
    eLeftBtn->setShown(unlocked);
    eRightBtn->setShown(unlocked);
    Room::changeAction();
}

void RoomMgr_F_2::pushEvent(const std::string& str) {
    DoorSide left{eLeftBtn, leftImg, rLeftBtn};
    DoorSide right{eRightBtn, rightImg, rRightBtn};
    if (str == "LEFT") {
        openOneSide(left, right);
        mgr->playSE(SoundMgr::GAME_DOOR);
    } else if (str == "RIGHT") {
        openOneSide(right, left);
        mgr->playSE(SoundMgr::GAME_DOOR);
        sawImg->setShown(itemState(mgr, Const::ITEM_SAW) == 0);
    }
}

}  // namespace mz
