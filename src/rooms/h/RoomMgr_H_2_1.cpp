#include "rooms/h/RoomMgr_H_2_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
const std::vector<int> kAnswer{1, 5, 6, 7};
}  // namespace

RoomMgr_H_2_1::RoomMgr_H_2_1() {
    lock.onTurn = [this](const std::vector<int>& values) {
        if (values == kAnswer) {
            btns->setShown(false);
            mgr->playSE(SoundMgr::GAME_CORRECT);
            startTask(openAnime());
        } else {
            mgr->playSE(SoundMgr::GAME_CHANGE);
        }
    };
}

void RoomMgr_H_2_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, 4);
    b.sprites("inputSps", inputSps);
    b.handler("pushHintBtn", &RoomMgr_H_2_1::pushHintBtn);
}

void RoomMgr_H_2_1::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    // The answer needs the value 7; the scene's wheels must start where the lock does.
    if (inputSps.size() < 8) check.error(view(), "inputSps", "needs at least 8 values (the answer uses 7)");
    for (View* w : inputImgs)
        if (w && !inputSps.empty() && w->sprite() != inputSps[0])
            check.error(w, "image.sprite", "a wheel must start showing '" + inputSps[0] + "'");
}

void RoomMgr_H_2_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_H_2_1::pushEvent(const std::string& str) { lock.turn(str); }

Task RoomMgr_H_2_1::openAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_GETABAKO, 1);
    co_await wait(1.0);

    // Released before the move: PushRoomBtn does nothing while input is locked.
    mgr->setSousaFlg(true);
    mgr->PushRoomBtn("H_2");
}

void RoomMgr_H_2_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
}

void RoomMgr_H_2_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("「香」の文字を探しましょう");
    else if (index == 1) mgr->showHint("テレビを見ましょう");
    else if (index == 2) mgr->showHintSp("旅館のロゴと照らし合わせましょう", Const::HINT_H_2_1);
}

}  // namespace mz
