#include "rooms/a/RoomMgr_A_4_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
const std::vector<int> kAnswer{4, 2, 3, 2};
const std::vector<int> kStart{1, 1, 1, 1};
}  // namespace

RoomMgr_A_4_1::RoomMgr_A_4_1() {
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

void RoomMgr_A_4_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, 4);
    b.sprites("inputSps", inputSps);
    b.handler("pushHintBtn", &RoomMgr_A_4_1::pushHintBtn);
}

void RoomMgr_A_4_1::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    // The answer needs the value 4; the scene's wheels must start where the lock does.
    if (inputSps.size() <= 4) check.error(view(), "inputSps", "needs more than 4 values (the answer uses 4)");
    for (std::size_t k = 0; k < inputImgs.size() && k < kStart.size() && inputSps.size() > 1; ++k)
        if (inputImgs[k] && inputImgs[k]->sprite() != inputSps[std::size_t(kStart[k])])
            check.error(inputImgs[k], "image.sprite", "a wheel must start showing '" + inputSps[1] + "'");
}

void RoomMgr_A_4_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_A_4_1::pushEvent(const std::string& str) { lock.turn(str); }

Task RoomMgr_A_4_1::correctAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_REIZOUKO, 1);
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_HANDLE_FALL);
    mgr->setSousaFlg(true);
    mgr->PushRoomBtn("A_4");
}

void RoomMgr_A_4_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
}

void RoomMgr_A_4_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("何かの本数です");
    else if (index == 1) mgr->showHintSp("疲れたら一度寝てみましょう", Const::HINT_A_4_1);
}

}  // namespace mz
