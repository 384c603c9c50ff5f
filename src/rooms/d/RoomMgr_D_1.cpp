#include "rooms/d/RoomMgr_D_1.h"

#include "data/Const.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_D_1::bindRoom(Binder& b) {
    b.field("keyImg", keyImg, Binder::Need::Image);
    b.sprites("keySps", keySps, 2);
    b.field("rKeyBtn", rKeyBtn, Binder::Need::Button);
}

void RoomMgr_D_1::awake() {
    if (keyImg) keyImg->setShown(false);
}

void RoomMgr_D_1::pushEvent(const std::string& str) {
    (void)str;  // the keyhole is the only thing to tap
    // The key picture covers the keyhole while it turns; the guard holds even where it does not.
    if (turning) return;
    if (mgr->isSelected(Const::ITEM_KEY)) startTask(keyAnime());
}

void RoomMgr_D_1::showKey(std::size_t i) {
    if (i < keySps.size()) keyImg->setSprite(keySps[i]);
}

Task RoomMgr_D_1::keyAnime() {
    turning = true;
    InputLock input(*mgr);
    keyImg->setShown(true);  // first with the picture the scene gives it
    co_await wait(1.0);

    showKey(0);
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_KEY);
    showKey(1);
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_DOOR);
    mgr->updateValue(Const::ITEM_KEY, RoomHost::UPDATE_USE);
    turning = false;
    input.release();  // before the move: PushRoomBtn ignores calls while locked
    mgr->PushRoomBtn("D");
}

}  // namespace mz
