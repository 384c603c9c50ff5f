#include "rooms/g/RoomMgr_G_1.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "rooms/common/TwoDoors.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_G_1::bindRoom(Binder& b) {
    b.field("leftBtn", leftBtn, Binder::Need::Button);
    b.field("rightBtn", rightBtn, Binder::Need::Button);
    b.field("leftImg", leftImg, Binder::Need::Image);
    b.field("rightImg", rightImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
}

void RoomMgr_G_1::validate(SceneCheck& check) {
    Room::validate(check);
    // The futon can only be seen and tapped with its side open.
    if (futonImg && leftImg && rightImg && !sitsInside(futonImg, leftImg) && !sitsInside(futonImg, rightImg))
        check.error(futonImg, "futonImg", "must sit inside leftImg or rightImg");
}

void RoomMgr_G_1::changeAction() {
    // Both doors are shut again on every visit.
    leftBtn->setShown(true);
    rightBtn->setShown(true);
    leftImg->setShown(false);
    rightImg->setShown(false);
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 0);
    Room::changeAction();
}

void RoomMgr_G_1::pushEvent(const std::string& str) {
    const DoorSide left{leftBtn, leftImg, nullptr};
    const DoorSide right{rightBtn, rightImg, nullptr};
    if (str == "LEFT") {
        openOneSide(left, right);
        mgr->playSE(SoundMgr::GAME_DOOR);
    } else if (str == "RIGHT") {
        openOneSide(right, left);
        mgr->playSE(SoundMgr::GAME_DOOR);
    } else if (str == "FUTON") {
        takeItem(*mgr, Const::ITEM_FUTON, futonImg);
    }
}

}  // namespace mz
