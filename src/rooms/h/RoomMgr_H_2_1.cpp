/*
 * Hands the code and its flag to the shared wheel lock and adds three hints.
 */
#include "rooms/h/RoomMgr_H_2_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

// The -1 stands where the pillar's lock passes a sound id; SoundMgr::playSE ignores negative ids.
RoomMgr_H_2_1::RoomMgr_H_2_1()
    : CodeLockRoom({
          {1, 5, 6, 7},
          {0, 0, 0, 0}, 3, Const::DATA_INPUT_GETABAKO, -1, "H_2"}) {}

void RoomMgr_H_2_1::bindRoom(Binder& b) {
    CodeLockRoom::bindRoom(b);
    b.handler("pushHintBtn", &RoomMgr_H_2_1::pushHintBtn);
}

void RoomMgr_H_2_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("「香」の文字を探しましょう");
    else if (index == 1) mgr->showHint("テレビを見ましょう");
    else if (index == 2) mgr->showHintSp("旅館のロゴと照らし合わせましょう", Const::HINT_H_2_1);
}

}  // namespace mz
