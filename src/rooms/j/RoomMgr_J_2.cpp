/*
 * Configures the shared lock with five wheels; code and starting values are lists of the same
 * length, one entry per wheel.
 */
#include "rooms/j/RoomMgr_J_2.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_J_2::RoomMgr_J_2()
    : CodeLockRoom({
          {4, 8, 3, 5, 7},
          {0, 0, 0, 0, 0}, 3, Const::DATA_INPUT_GENKAN, SoundMgr::GAME_DOOR, "J"}) {}

void RoomMgr_J_2::bindRoom(Binder& b) {
    CodeLockRoom::bindRoom(b);
    b.handler("pushHintBtn", &RoomMgr_J_2::pushHintBtn);
}

// Each index has its own hint, and an unknown one shows nothing.
void RoomMgr_J_2::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("何かに映ります"); break;
        case 1: mgr->showHintSp("テレビ", Const::HINT_J_2_A); break;
        case 2: mgr->showHintSp("リモコンでチャンネルを変えましょう", Const::HINT_J_2_B); break;
        default: break;
    }
}

}  // namespace mz
