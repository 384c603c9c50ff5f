/*
 * Lets the pot be tilted by taps or sawn open, and the remote be taken from it. The tilt lives in
 * index and is reset on a visit, while the cut is read from ITEM_SAW, so only the cut outlasts
 * leaving the view.
 */
#include "rooms/b/RoomMgr_B_1_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_B_1_1::bindRoom(Binder& b) {
    b.field("tuboImg", tuboImg, Binder::Need::Image);
    b.sprite("tuboNormalSp", tuboNormalSp);
    b.sprite("tuboNanameSp", tuboNanameSp);
    b.sprite("tuboAfterSp", tuboAfterSp);
    b.field("tuboBtn", tuboBtn, Binder::Need::Button);
    b.field("remoteImg", remoteImg, Binder::Need::Image);
    b.field("sawImg", sawImg, Binder::Need::Image);
    b.sprites("sawSps", sawSps, 2);
}

void RoomMgr_B_1_1::changeAction() {
    sawImg->setShown(false);
    if (itemState(mgr, Const::ITEM_SAW) == 2) {
        tuboImg->setSprite(tuboAfterSp);
        tuboBtn->setShown(false);
        remoteImg->setShown(itemState(mgr, Const::ITEM_REMOTE) == 0);
    } else {
        remoteImg->setShown(false);
        tuboBtn->setShown(true);
        tuboImg->setSprite(tuboNormalSp);
        // Reset together with the upright sprite; if the two disagreed, the next tap would set the
        // picture already shown.
        index = 0;
    }
    Room::changeAction();
}

void RoomMgr_B_1_1::pushEvent(const std::string& str) {
    if (str == "TUBO") {
        // Tested before the tilt, so a selected saw starts the cut from either position.
        if (mgr->isSelected(Const::ITEM_SAW)) {
            startTask(sawAnime());
        } else if (index == 0) {
            tuboImg->setSprite(tuboNanameSp);
            index = 1;
            mgr->showMessage("ツボだ");
        } else if (index == 1) {
            tuboImg->setSprite(tuboNormalSp);
            index = 0;
            mgr->showMessage("ツボだ");
        }
    } else if (str == "REMOTE") {
        takeItem(*mgr, Const::ITEM_REMOTE, remoteImg);
    }
}

Task RoomMgr_B_1_1::sawAnime() {
    InputLock input(*mgr);
    tuboBtn->setShown(false);
    sawImg->setShown(true);
    // The pot may have been left tilted, so it is set upright before the cutting pictures are
    // shown.
    tuboImg->setSprite(tuboNormalSp);
    std::size_t s = 1;
    mgr->playSE(SoundMgr::GAME_SAW);

    // Back and forth along the seam: pictures 1, 0, 1, 0 ...
    for (int n = 0; n < SAW_STROKES; ++n) {
        if (s < sawSps.size()) sawImg->setSprite(sawSps[s]);
        // Swaps 1 and 0. Twenty strokes of 0.1 seconds make about 2 seconds, and the last stroke,
        // n = 19, shows picture 0.
        s = 1 - s;
        co_await wait(SAW_STROKE_TIME);
    }

    mgr->stopSE(SoundMgr::GAME_SAW);
    sawImg->setShown(false);
    // These steps repeat by hand what changeAction draws for a used saw, so the open pot and the
    // remote appear without entering the view again.
    tuboImg->setSprite(tuboAfterSp);
    remoteImg->setShown(true);
    mgr->updateValue(Const::ITEM_SAW, RoomHost::UPDATE_USE);
}

}  // namespace mz
