/*
 * Sets up the shared code lock with its answer, its progress flag, its sound and the room name
 * A_4, and adds two hints chosen by button index.
 */
#include "rooms/a/RoomMgr_A_4_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_A_4_1::RoomMgr_A_4_1()
    : CodeLockRoom({
          {4, 2, 3, 2},
          {1, 1, 1, 1}, 2, Const::DATA_INPUT_REIZOUKO, SoundMgr::GAME_HANDLE_FALL, "A_4"}) {}

void RoomMgr_A_4_1::bindRoom(Binder& b) {
    // Keeps the base class's own bindings, which this override would otherwise replace.
    CodeLockRoom::bindRoom(b);
    b.handler("pushHintBtn", &RoomMgr_A_4_1::pushHintBtn);
}

void RoomMgr_A_4_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("何かの本数です");
    else if (index == 1) mgr->showHintSp("疲れたら一度寝てみましょう", Const::HINT_A_4_1);
}

}  // namespace mz
