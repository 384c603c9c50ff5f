/*
 * Works out what the cabinet shows from the stored lock flag and the geta's item state, so nothing
 * about the door is kept between visits. A tap goes to the door list first, and what the list does
 * not claim may take the geta.
 */
#include "rooms/h/RoomMgr_H_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Doors.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

void RoomMgr_H_2::bindRoom(Binder& b) {
    b.field("doorImg", doorImg, Binder::Need::Image);
    b.field("getaImg", getaImg, Binder::Need::Image);
    b.field("rBtn", rBtn, Binder::Need::Button);
    b.field("doorBtn", doorBtn, Binder::Need::Button);
}

void RoomMgr_H_2::validate(SceneCheck& check) {
    Room::validate(check);
    // The refresh shows the geta while the door is shut: only the door may hide them.
    requireInside(check, getaImg, doorImg, "getaImg", "doorImg");
}

// Built anew from the bound views on each call, so it may be used only after bindRoom.
Doors RoomMgr_H_2::doors() const { return {{"DOOR", doorBtn, doorImg}}; }

void RoomMgr_H_2::changeAction() {
    bool unlocked = flagValue(mgr, Const::DATA_INPUT_GETABAKO) == 1;
    rBtn->setShown(!unlocked);
    // Unlocking swaps the lock plate for a closed door; shutAll gets the same flag.
    doors().shutAll(unlocked);
    getaImg->setShown(lying(Const::ITEM_GETA));
    Room::changeAction();
}

void RoomMgr_H_2::pushEvent(const std::string& str) {
    if (doors().open(*mgr, str) < 0 && str == "GETA") takeItem(*mgr, Const::ITEM_GETA, getaImg);
}

}  // namespace mz
