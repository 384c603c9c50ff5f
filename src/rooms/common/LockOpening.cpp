#include "rooms/common/LockOpening.h"

#include "core/RoomHost.h"
#include "platform/Controller.h"
#include "rooms/common/InputLock.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
Task opens(RoomHost& mgr, LockOpening opening) {
    InputLock input(mgr);
    mgr.updateFlg(opening.flag, 1);  // stored before the wait: quitting now keeps it
    co_await wait(1.0);
    if (opening.sound >= 0) mgr.playSE(opening.sound);
    input.release();  // before the move: PushRoomBtn ignores calls while locked
    mgr.PushRoomBtn(opening.room);
}
}  // namespace

void lockTurned(Controller& lock, RoomHost& mgr, View* btns, bool solved, const LockOpening& opening) {
    if (!solved) {
        mgr.playSE(SoundMgr::GAME_CHANGE);
        return;
    }
    if (btns) btns->setShown(false);  // no second turn while it opens
    mgr.playSE(SoundMgr::GAME_CORRECT);
    lock.startTask(opens(mgr, opening));
}

}  // namespace mz
