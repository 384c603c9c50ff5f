/*
 * Sets up the shared wheel lock with four values, the rod's flag, the falling sound and the room
 * "I".
 */
#include "rooms/i/RoomMgr_I_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_I_1::RoomMgr_I_1()
    : CodeLockRoom({
          {2, 3, 11, 15},
          {0, 0, 0, 0}, 3, Const::DATA_INPUT_BOU, SoundMgr::GAME_HANDLE_FALL, "I"}) {}

// The base binding has to run as well, since this override adds nothing but the hint handler.
void RoomMgr_I_1::bindRoom(Binder& b) {
    CodeLockRoom::bindRoom(b);
    b.handler("pushHintBtn", &RoomMgr_I_1::pushHintBtn);
}

void RoomMgr_I_1::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("このたびはおこしいただきありがとうござい"); break;
        case 1: mgr->showHintSp("各列から1文字ずつ", Const::HINT_I_1_A); break;
        case 2: mgr->showHintSp("障子はやぶるものです", Const::HINT_I_1_B); break;
        default: break;
    }
}

}  // namespace mz
