#include "rooms/i/RoomMgr_I_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
const std::vector<int> kAnswer{2, 3, 11, 15};
}  // namespace

RoomMgr_I_1::RoomMgr_I_1() {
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

void RoomMgr_I_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, 4);
    b.sprites("inputSps", inputSps);
    b.handler("pushHintBtn", &RoomMgr_I_1::pushHintBtn);
}

void RoomMgr_I_1::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    // The answer reaches value 15; the wheels must start on the lock's value 0.
    if (inputSps.size() <= 15) check.error(view(), "inputSps", "needs 16 values or more (the answer uses 15)");
    if (inputSps.empty()) return;
    for (View* w : inputImgs)
        if (w && w->sprite() != inputSps[0])
            check.error(w, "image.sprite", "a wheel must start showing '" + inputSps[0] + "'");
}

void RoomMgr_I_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_I_1::pushEvent(const std::string& str) { lock.turn(str); }

Task RoomMgr_I_1::correctAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_BOU, 1);  // saved before the wait: quitting now keeps it
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_HANDLE_FALL);
    mgr->setSousaFlg(true);
    mgr->PushRoomBtn("I");
}

void RoomMgr_I_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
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
