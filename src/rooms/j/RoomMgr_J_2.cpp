#include "rooms/j/RoomMgr_J_2.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
const std::vector<int> kAnswer{4, 8, 3, 5, 7};
}  // namespace

RoomMgr_J_2::RoomMgr_J_2() {
    lock.onTurn = [this](const std::vector<int>& values) {
        if (values == kAnswer) {
            btns->setShown(false);
            mgr->playSE(SoundMgr::GAME_CORRECT);
            startTask(correctAnime());
        } else {
            mgr->playSE(SoundMgr::GAME_CHANGE);
        }
    };
}

void RoomMgr_J_2::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, 5);
    b.sprites("inputSps", inputSps);
    b.handler("pushHintBtn", &RoomMgr_J_2::pushHintBtn);
}

void RoomMgr_J_2::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    // The answer reaches value 8; the wheels must start on the lock's value 0.
    if (inputSps.size() <= 8) check.error(view(), "inputSps", "needs 9 values or more (the answer uses 8)");
    if (inputSps.empty()) return;
    for (View* w : inputImgs)
        if (w && w->sprite() != inputSps[0])
            check.error(w, "image.sprite", "a wheel must start showing '" + inputSps[0] + "'");
}

void RoomMgr_J_2::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_J_2::pushEvent(const std::string& str) { lock.turn(str); }

Task RoomMgr_J_2::correctAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_GENKAN, 1);  // saved before the wait: quitting now keeps it
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_DOOR);
    mgr->setSousaFlg(true);
    mgr->PushRoomBtn("J");
}

void RoomMgr_J_2::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
}

void RoomMgr_J_2::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("何かに映ります"); break;
        case 1: mgr->showHintSp("テレビ", Const::HINT_J_2_A); break;
        case 2: mgr->showHintSp("リモコンでチャンネルを変えましょう", Const::HINT_J_2_B); break;
        default: break;
    }
}

}  // namespace mz
