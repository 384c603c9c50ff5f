#include "rooms/e/RoomMgr_E_1_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "rooms/common/WheelLock.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
// か ま た ぎ ば は た こ こ ま with ま, た and ば crossed out leaves かぎはここ.
const std::vector<int> kAnswer{0, 1, 1, 0, 1, 0, 1, 0, 0, 1};
}  // namespace

void RoomMgr_E_1_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, SWITCH_COUNT);
    b.handler("pushHintBtn", &RoomMgr_E_1_1::pushHintBtn);
}

// Every switch starts off, whatever the scene shows.
void RoomMgr_E_1_1::awake() {
    inputArray.assign(SWITCH_COUNT, 0);
    for (View* mark : inputImgs)
        if (mark) mark->setShown(false);
}

// The switches keep their places while the view is left: nothing to rebuild.
void RoomMgr_E_1_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_E_1_1::pushEvent(const std::string& str) {
    int k = wheelIndex(str, int(inputImgs.size()));
    if (k < 0) return;
    auto i = std::size_t(k);
    if (inputArray[i] != 0) {
        inputImgs[i]->setShown(false);
        inputArray[i] = 0;
    } else {
        inputImgs[i]->setShown(true);
        inputArray[i] = 1;
    }
    if (inputArray == kAnswer) {
        btns->setShown(false);
        mgr->playSE(SoundMgr::GAME_CORRECT);
        startTask(correctAnime());
    } else {
        mgr->playSE(SoundMgr::GAME_CHANGE);
    }
}

Task RoomMgr_E_1_1::correctAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_KINKO, 1);
    co_await wait(1.0);

    mgr->setSousaFlg(true);  // before the move: PushRoomBtn ignores calls while locked
    mgr->playSE(SoundMgr::GAME_KINKO_OPEN);
    mgr->PushRoomBtn("E_1");
}

void RoomMgr_E_1_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
}

void RoomMgr_E_1_1::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("消す文字は3種類です"); break;
        case 1: mgr->showHintSp("女将さんが電話で言った謎の言葉", Const::HINT_E_1_1_A); break;
        case 2: mgr->showHintSp("抜いて、抜いて、取りましょう", Const::HINT_E_1_1_B); break;
        default: break;
    }
}

}  // namespace mz
