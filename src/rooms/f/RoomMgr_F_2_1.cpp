#include "rooms/f/RoomMgr_F_2_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
// The rose's fallen petals: red 7, blue 8, green 4, yellow 5.
const std::vector<int> kAnswer{7, 8, 4, 5};
}  // namespace

RoomMgr_F_2_1::RoomMgr_F_2_1() {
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

void RoomMgr_F_2_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, 4);
    b.sprites("inputSps", inputSps);
    b.handler("pushHintBtn", &RoomMgr_F_2_1::pushHintBtn);
}

void RoomMgr_F_2_1::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    // The answer needs the value 8; the scene's wheels must start where the lock does.
    if (inputSps.size() <= 8) check.error(view(), "inputSps", "needs more than 8 values (the answer uses 8)");
    for (View* wheel : inputImgs)
        if (wheel && !inputSps.empty() && wheel->sprite() != inputSps[0])
            check.error(wheel, "image.sprite", "a wheel must start showing '" + inputSps[0] + "'");
}

void RoomMgr_F_2_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_F_2_1::pushEvent(const std::string& str) { lock.turn(str); }

Task RoomMgr_F_2_1::correctAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_TANSU, 1);
    co_await wait(1.0);

    mgr->setSousaFlg(true);  // before the move: PushRoomBtn ignores calls while locked
    mgr->PushRoomBtn("F_2");
}

void RoomMgr_F_2_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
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
