#include "rooms/h/RoomMgr_H_2.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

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

void RoomMgr_H_2::changeAction() {
    doorImg->setShown(false);
    getaImg->setShown(itemState(mgr, Const::ITEM_GETA) == 0);
    bool unlocked = flagValue(mgr, Const::DATA_INPUT_GETABAKO) == 1;
    rBtn->setShown(!unlocked);
    doorBtn->setShown(unlocked);
    Room::changeAction();
}

void RoomMgr_H_2::pushEvent(const std::string& str) {
    if (str == "DOOR") {
        doorImg->setShown(true);
        doorBtn->setShown(false);
        mgr->playSE(SoundMgr::GAME_DOOR);
    } else if (str == "GETA") {
        takeItem(*mgr, Const::ITEM_GETA, getaImg);
    }
}

}  // namespace mz
