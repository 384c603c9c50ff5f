/*
 * Runs the closet from two door entries and one item. A refresh shuts both doors before it settles
 * the futon's picture, and a tap is offered to the doors first.
 */
#include "rooms/g/RoomMgr_G_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Doors.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_G_1::bindRoom(Binder& b) {
    b.field("leftBtn", leftBtn, Binder::Need::Button);
    b.field("rightBtn", rightBtn, Binder::Need::Button);
    b.field("leftImg", leftImg, Binder::Need::Image);
    b.field("rightImg", rightImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
}

// The nesting is checked only when all three pictures are bound; either side of the closet
// satisfies it.
void RoomMgr_G_1::validate(SceneCheck& check) {
    Room::validate(check);
    // The futon can only be seen and tapped with its side open.
    if (futonImg && leftImg && rightImg && !sitsInside(futonImg, leftImg) && !sitsInside(futonImg, rightImg))
        check.error(futonImg, "futonImg", "must sit inside leftImg or rightImg");
}

Doors RoomMgr_G_1::doors() const { return {{"LEFT", leftBtn, leftImg}, {"RIGHT", rightBtn, rightImg}}; }

void RoomMgr_G_1::changeAction() {
    doors().shutAll(true);
    futonImg->setShown(lying(Const::ITEM_FUTON));
    Room::changeAction();
}

void RoomMgr_G_1::pushEvent(const std::string& str) {
    // A negative result means the text named no door, and only then is it compared with FUTON, so
    // a door tap can never take the futon.
    if (doors().open(*mgr, str) < 0 && str == "FUTON") takeItem(*mgr, Const::ITEM_FUTON, futonImg);
}

}  // namespace mz
