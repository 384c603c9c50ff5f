#include "rooms/a/RoomMgr_A_2.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_A_2::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("roseImg", roseImg, Binder::Need::Image);
    b.field("roseBtn", roseBtn, Binder::Need::Button);
    b.sprites("roseSps", roseSps, 4);
    b.handler("pushHintBtn", &RoomMgr_A_2::pushHintBtn);
}

void RoomMgr_A_2::showRose(std::size_t i) {
    if (i < roseSps.size()) roseImg->setSprite(roseSps[i]);
}

void RoomMgr_A_2::changeAction() {
    showRose(itemState(mgr, Const::ITEM_WATER) == 2 ? 1 : 0);
    roseBtn->setShown(true);
    if (isHint) setHintMode();
}

void RoomMgr_A_2::pushEvent(const std::string& str) {
    (void)str;
    if (itemState(mgr, Const::ITEM_WATER) == 2) mgr->showMessage("花枯れたけど、この水なに。。。");
    else if (mgr->isSelected(Const::ITEM_WATER)) startTask(waterAnime());
    else mgr->showMessage("綺麗なバラだけど、水は入ってないみたいだ");
}

Task RoomMgr_A_2::waterAnime() {
    mgr->setSousaFlg(false);
    roseBtn->setShown(false);  // until the view is entered again
    mgr->playSE(SoundMgr::GAME_OYU);
    showRose(2);
    co_await wait(1.5);

    showRose(3);
    mgr->stopSE(SoundMgr::GAME_OYU);
    co_await wait(1.0);

    mgr->playSE(SoundMgr::GAME_FLOWER);
    showRose(1);
    mgr->showMessage("枯れちゃったぞ！何だこの水は・・・");
    mgr->updateValue(Const::ITEM_WATER, GameMgr::UPDATE_USE);
    mgr->updateFlg(Const::DATA_TONARI, 1);
    mgr->setSousaFlg(true);
}

void RoomMgr_A_2::setHintMode() {
    bool on = mgr->hintMode == 1;
    hintBtn1->setShown(on);
    hintBtn2->setShown(on);
    hintBtn3->setShown(on && itemState(mgr, Const::ITEM_WATER) == 2);
}

void RoomMgr_A_2::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("このままでは枯れてしまいますね"); break;
        case 1: mgr->showHintSp("水を入れましょう", Const::HINT_A_2_A); break;
        case 2: mgr->showHintSp("4つの数字の順番は関係ありません", Const::HINT_A_2_B); break;
        default: break;
    }
}

}  // namespace mz
