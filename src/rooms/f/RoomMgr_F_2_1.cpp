/*
 * The lock itself runs in CodeLockRoom, which gets the answer, the flag DATA_INPUT_TANSU and the
 * room "F_2" through the constructor; only the hints are added here.
 */
#include "rooms/f/RoomMgr_F_2_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_F_2_1::RoomMgr_F_2_1()
    : CodeLockRoom({
          // The rose's fallen petals: red 7, blue 8, green 4, yellow 5.
          {7, 8, 4, 5},
          {0, 0, 0, 0}, 3, Const::DATA_INPUT_TANSU, -1, "F_2"}) {}

void RoomMgr_F_2_1::bindRoom(Binder& b) {
    // The base binds its own part of the scene first; this override would otherwise replace that
    // binding.
    CodeLockRoom::bindRoom(b);
    b.handler("pushHintBtn", &RoomMgr_F_2_1::pushHintBtn);
}

void RoomMgr_F_2_1::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("4つの数字はどこかに書かれています"); break;
        case 1: mgr->showHintSp("あるものが残念な結果になると", Const::HINT_F_2_1_A); break;
        case 2: mgr->showHintSp("綺麗な薔薇を。。。", Const::HINT_F_2_1_B); break;
        default: break;
    }
}

}  // namespace mz
