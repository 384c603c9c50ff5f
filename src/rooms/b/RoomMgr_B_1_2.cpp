/*
 * Runs the wall panel as a small state machine: plain, handle fitted, coming off, open.
 * changeAction rebuilds the state from ITEM_HANDLE and DATA_HOLE, and pushEvent and holeAnime move
 * it forward while the view is shown. Fitting the handle and pulling it take two separate taps,
 * and the finished pull sets the flag that A_1_2 reads to ring.
 */
#include "rooms/b/RoomMgr_B_1_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_B_1_2::bindRoom(Binder& b) {
    b.field("ochaSetImg", ochaSetImg, Binder::Need::Image);
    b.field("holeImg", holeImg, Binder::Need::Image);
    b.sprite("holeSp", holeSp);
    b.sprites("holeAnimeSps", holeAnimeSps, 3);
}

void RoomMgr_B_1_2::showAnime(std::size_t i) {
    if (i < holeAnimeSps.size()) holeImg->setSprite(holeAnimeSps[i]);
}

void RoomMgr_B_1_2::changeAction() {
    ochaSetImg->setShown(itemState(mgr, Const::ITEM_OCHA_SET) == 0);
    holeImg->setShown(true);
    // The handle is tested first, so DATA_HOLE counts only once the handle is used.
    if (itemState(mgr, Const::ITEM_HANDLE) != 2) {
        status = STATUS_PLAIN;  // the scene's own picture: the plain panel
    } else if (flagValue(mgr, Const::DATA_HOLE) == 1) {
        holeImg->setShown(false);
        status = STATUS_OPEN;
    } else {
        holeImg->setSprite(holeSp);
        status = STATUS_HANDLE;
    }
    Room::changeAction();
}

void RoomMgr_B_1_2::pushEvent(const std::string& str) {
    if (str == "OCHA") {
        takeItem(*mgr, Const::ITEM_OCHA_SET, ochaSetImg);
    } else if (str == "HOLE") {
        switch (status) {
            case STATUS_PLAIN:
                if (mgr->isSelected(Const::ITEM_HANDLE)) {
                    mgr->updateValue(Const::ITEM_HANDLE, RoomHost::UPDATE_USE);
                    holeImg->setSprite(holeSp);
                    status = STATUS_HANDLE;
                    mgr->playSE(SoundMgr::GAME_HANDLE_SET);
                } else {
                    mgr->showMessage("ん？");
                }
                break;
            case STATUS_HANDLE: startTask(holeAnime()); break;
            case STATUS_OPEN: mgr->PushRoomBtn("B_1_2_1"); break;
            default: break;  // still coming off the wall
        }
    }
}

// Reads saved progress instead of status, so the answer does not depend on changeAction having
// run. While the panel is coming off, DATA_HOLE is not yet 1 and the result is empty.
std::string RoomMgr_B_1_2::eventWay(const std::string& str) const {
    // The same condition as changeAction's open panel.
    bool open = itemState(mgr, Const::ITEM_HANDLE) == 2 && flagValue(mgr, Const::DATA_HOLE) == 1;
    return str == "HOLE" && open ? "B_1_2_1" : "";
}

Task RoomMgr_B_1_2::holeAnime() {
    InputLock input(*mgr);
    // Set before the first wait, so another HOLE event falls to the default case instead of
    // starting a second animation.
    status = STATUS_OPENING;
    co_await wait(1.0);

    showAnime(0);
    co_await wait(1.0);

    showAnime(1);
    mgr->playSE(SoundMgr::GAME_HOLE);
    co_await wait(1.0);

    showAnime(2);
    co_await wait(1.0);

    holeImg->setShown(false);
    // Written after four waits of 1 second, together with the status, so eventWay and pushEvent
    // both treat the panel as open from here.
    mgr->updateFlg(Const::DATA_HOLE, 1);
    status = STATUS_OPEN;
    input.release();
    mgr->showMessage("あれ、電話が鳴っている");
    // With the handle used, A_1_2 takes the value 1 as ringing: it blinks the telephone, and the
    // answering tap there stops this bell.
    mgr->updateFlg(Const::DATA_PHONE, 1);
    mgr->playSE(SoundMgr::GAME_PHONE_BELL);
}

}  // namespace mz
