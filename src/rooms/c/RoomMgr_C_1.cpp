#include "rooms/c/RoomMgr_C_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_C_1::RoomMgr_C_1()
    : CodeLockRoom({
          // Red, blue, green: the tea stalks in the three parts of the cup (D_2).
          {3, 7, 4},
          {0, 0, 0}, 3, Const::DATA_INPUT_DOOR_BED, SoundMgr::GAME_DOOR, "C"}) {}

void RoomMgr_C_1::bindRoom(Binder& b) {
    CodeLockRoom::bindRoom(b);
    b.handler("pushHintBtn", &RoomMgr_C_1::pushHintBtn);
}

void RoomMgr_C_1::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("ある本数を入力しましょう"); break;
        case 1: mgr->showHintSp("縁起のいいもの", Const::HINT_C_1_A); break;
        case 2: mgr->showHintSp("お茶でも飲んで落ち着きましょう", Const::HINT_C_1_B); break;
        default: break;
    }
}

}  // namespace mz
