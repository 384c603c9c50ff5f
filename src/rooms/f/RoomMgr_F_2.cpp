/*
 * Lets the stored lock flag choose between the lock button and the two doors. Both changeAction
 * and pushEvent go through doors(), which rebuilds the pair from the bound views on each call, so
 * no door state is kept here.
 */
#include "rooms/f/RoomMgr_F_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Doors.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"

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

Doors RoomMgr_F_2::doors() const {
    return {{"LEFT", eLeftBtn, leftImg, rLeftBtn}, {"RIGHT", eRightBtn, rightImg, rRightBtn}};
}

void RoomMgr_F_2::changeAction() {
    bool unlocked = flagValue(mgr, Const::DATA_INPUT_TANSU) == 1;
    rInputBtn->setShown(!unlocked);
    doors().shutAll(unlocked);
    Room::changeAction();
}

void RoomMgr_F_2::pushEvent(const std::string& str) {
    // The 1 stands for RIGHT, second in the list doors() builds; swapping the entries there would
    // tie the saw to the wrong door. The saw's picture is brought up to date as its door opens.
    if (doors().open(*mgr, str) == 1) sawImg->setShown(lying(Const::ITEM_SAW));
}

}  // namespace mz
