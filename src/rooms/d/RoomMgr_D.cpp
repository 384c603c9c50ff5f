/*
 * Redraws the wall from stored item states alone, where 2 means the item has been used. The key
 * decides between the open door and the key button, and the three tea items together choose the
 * table's picture.
 */
#include "rooms/d/RoomMgr_D.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/d/TeaTable.h"

namespace mz {

void RoomMgr_D::bindRoom(Binder& b) {
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("rKeyBtn", rKeyBtn, Binder::Need::Button);
    b.field("ochaImg", ochaImg, Binder::Need::Image);
    b.sprites("ochaSps", ochaSps, 5);
}

void RoomMgr_D::changeAction() {
    bool open = itemState(mgr, Const::ITEM_KEY) == 2;
    doorImg->setShown(open);
    rKeyBtn->setShown(!open);

    int pic = teaTablePicture(itemState(mgr, Const::ITEM_OCHA_SET) == 2, itemState(mgr, Const::ITEM_YUNOMI) == 2,
                              itemState(mgr, Const::ITEM_OCHA_CAN) == 2);
    ochaImg->setShown(true);
    // A negative index means nothing to show; one beyond the list leaves the current sprite in
    // place.
    if (pic < 0) ochaImg->setShown(false);
    else if (std::size_t(pic) < ochaSps.size()) ochaImg->setSprite(ochaSps[std::size_t(pic)]);
    Room::changeAction();
}

}  // namespace mz
