#include "rooms/c/RoomMgr_C_1.h"

#include "core/Const.h"
#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "platform/Scene.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
// Red, blue, green: the tea stalks in the three parts of the cup (D_2).
const std::vector<int> kAnswer{3, 7, 4};
}  // namespace

RoomMgr_C_1::RoomMgr_C_1() {
    lock.onTurn = [this](const std::vector<int>& values) {
        if (values == kAnswer) {
            btns->setShown(false);  // the task must not be started twice
            mgr->playSE(SoundMgr::GAME_CORRECT);
            startTask(correctAnime());
        } else {
            mgr->playSE(SoundMgr::GAME_CHANGE);
        }
    };
}

void RoomMgr_C_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, 3);
    b.sprites("inputSps", inputSps);
    b.handler("pushHintBtn", &RoomMgr_C_1::pushHintBtn);
}

void RoomMgr_C_1::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    // The answer needs the value 7; the wheels must start on the picture of 0.
    if (inputSps.size() <= 7) check.error(view(), "inputSps", "needs more than 7 values (the answer uses 7)");
    for (View* wheel : inputImgs)
        if (wheel && !inputSps.empty() && wheel->sprite() != inputSps[0])
            check.error(wheel, "image.sprite", "a wheel must start showing '" + inputSps[0] + "'");
}

void RoomMgr_C_1::changeAction() {
    if (isHint) setHintMode();
}

void RoomMgr_C_1::pushEvent(const std::string& str) { lock.turn(str); }

Task RoomMgr_C_1::correctAnime() {
    mgr->setSousaFlg(false);
    mgr->updateFlg(Const::DATA_INPUT_DOOR_BED, 1);
    co_await wait(1.0);

    mgr->setSousaFlg(true);  // before the move: PushRoomBtn ignores calls while locked
    mgr->playSE(SoundMgr::GAME_DOOR);
    mgr->PushRoomBtn("C");
}

void RoomMgr_C_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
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
