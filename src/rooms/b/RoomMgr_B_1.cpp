#include "rooms/b/RoomMgr_B_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "rooms/common/WheelLock.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_B_1::bindRoom(Binder& b) {
    b.field("tuboImg", tuboImg, Binder::Need::Image);
    b.field("remoteImg", remoteImg, Binder::Need::Image);
    b.field("ochaSetImg", ochaSetImg, Binder::Need::Image);
    b.field("holeImg", holeImg, Binder::Need::Image);
    b.field("ochaCanImg", ochaCanImg, Binder::Need::Image);
    b.sprite("tuboSp", tuboSp);
    b.sprite("holeSp", holeSp);
    b.field("rInputBtn", rInputBtn, Binder::Need::Button);
    b.field("doorImgs", doorImgs, Binder::Need::Image, DOOR_COUNT);
    b.sprites("doorCloseSps", doorCloseSps, DOOR_COUNT);
    b.sprites("doorLeftOpenSps", doorLeftOpenSps, DOOR_COUNT);
    b.sprites("doorRightOpenSps", doorRightOpenSps, DOOR_COUNT);
    b.field("doorBtns", doorBtns, Binder::Need::Button, 2 * DOOR_COUNT);
}

void RoomMgr_B_1::showDoor(int k, const std::vector<std::string>& sps) {
    if (k < int(doorImgs.size()) && k < int(sps.size()) && doorImgs[std::size_t(k)])
        doorImgs[std::size_t(k)]->setSprite(sps[std::size_t(k)]);
}

void RoomMgr_B_1::changeAction() {
    if (itemState(mgr, Const::ITEM_SAW) == 2) {
        tuboImg->setSprite(tuboSp);
        remoteImg->setShown(itemState(mgr, Const::ITEM_REMOTE) == 0);
    } else {
        remoteImg->setShown(false);
    }
    ochaSetImg->setShown(itemState(mgr, Const::ITEM_OCHA_SET) == 0);
    if (flagValue(mgr, Const::DATA_HOLE) == 1) {
        holeImg->setShown(false);
    } else {
        holeImg->setShown(true);
        if (itemState(mgr, Const::ITEM_HANDLE) == 2) holeImg->setSprite(holeSp);
    }
    ochaCanImg->setShown(false);

    // Every door is shut again on each visit.
    for (int k = 0; k < DOOR_COUNT; ++k) showDoor(k, doorCloseSps);
    for (View* btn : doorBtns)
        if (btn) btn->setShown(true);
    if (flagValue(mgr, Const::DATA_INPUT_TANA) == 0) {
        rInputBtn->setShown(true);
        // The fourth door does not move while its lock is closed.
        if (doorBtns.size() == 8) {
            doorBtns[6]->setShown(false);
            doorBtns[7]->setShown(false);
        }
    } else {
        rInputBtn->setShown(false);
    }
    Room::changeAction();
}

void RoomMgr_B_1::pushEvent(const std::string& str) {
    if (str == "OCHA_CAN") {
        takeItem(*mgr, Const::ITEM_OCHA_CAN, ochaCanImg);
        return;
    }
    int i = wheelIndex(str, int(doorBtns.size()));
    if (i >= 0) pushDoorBtn(i);
}

// Button 2k slides door k to the left, button 2k+1 to the right; the button of the side the
// door now stands on is hidden, the other one moves it back across.
void RoomMgr_B_1::pushDoorBtn(int i) {
    int k = i / 2;
    mgr->playSE(SoundMgr::GAME_DOOR);
    if (i % 2 == 0) {
        showDoor(k, doorLeftOpenSps);
        doorBtns[std::size_t(i)]->setShown(false);
        doorBtns[std::size_t(i + 1)]->setShown(true);
        // Slid to the left, the fourth door stands in front of the canister.
        if (i == 6) ochaCanImg->setShown(false);
    } else {
        showDoor(k, doorRightOpenSps);
        doorBtns[std::size_t(i)]->setShown(false);
        doorBtns[std::size_t(i - 1)]->setShown(true);
        if (i == 7) ochaCanImg->setShown(itemState(mgr, Const::ITEM_OCHA_CAN) == 0);
    }
}

}  // namespace mz
