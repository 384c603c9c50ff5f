#include "rooms/d/RoomMgr_D_2.h"

#include "data/Const.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/d/TeaTable.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_D_2::bindRoom(Binder& b) {
    b.field("ochaBtn", ochaBtn, Binder::Need::Button);
    b.field("ochaUpBtn", ochaUpBtn, Binder::Need::Button);
    b.field("ochaImg", ochaImg, Binder::Need::Image);
    b.sprites("ochaSps", ochaSps, 5);
    b.field("ochaUpImg", ochaUpImg, Binder::Need::Image);
    b.sprites("ochaAnimeSps", ochaAnimeSps, 7);
}

void RoomMgr_D_2::showTable(int i) {
    if (i >= 0 && std::size_t(i) < ochaSps.size()) ochaImg->setSprite(ochaSps[std::size_t(i)]);
}

void RoomMgr_D_2::showFrame(std::size_t i) {
    if (i < ochaAnimeSps.size()) ochaImg->setSprite(ochaAnimeSps[i]);
}

void RoomMgr_D_2::changeAction() {
    // Once put down, a thing stays on the table.
    if (itemState(mgr, Const::ITEM_OCHA_SET) == 2) flgS = true;
    if (itemState(mgr, Const::ITEM_YUNOMI) == 2) flgY = true;
    if (itemState(mgr, Const::ITEM_OCHA_CAN) == 2) flgC = true;

    ochaUpBtn->setShown(false);
    ochaUpImg->setShown(false);
    ochaImg->setShown(true);
    int pic = teaTablePicture(flgS, flgY, flgC);
    showTable(pic);
    if (allOnTable()) {
        // The tea was brewed on an earlier visit: it is not brewed again.
        ochaBtn->setShown(false);
        ochaUpBtn->setShown(true);
    }
    if (pic < 0) ochaImg->setShown(false);
    Room::changeAction();
}

void RoomMgr_D_2::pushEvent(const std::string& str) {
    if (str == "OCHA_UP") {
        ochaUpImg->setShown(true);
        return;
    }
    if (mgr->isSelected(Const::ITEM_OCHA_SET)) {
        flgS = true;
        mgr->updateValue(Const::ITEM_OCHA_SET, RoomHost::UPDATE_USE);
        showTable(flgY ? 1 : 0);
        mgr->playSE(SoundMgr::GAME_TEA_PUT);
        ochaImg->setShown(true);
    } else if (mgr->isSelected(Const::ITEM_YUNOMI)) {
        flgY = true;
        mgr->updateValue(Const::ITEM_YUNOMI, RoomHost::UPDATE_USE);
        mgr->playSE(SoundMgr::GAME_TEA_PUT);
        if (flgS && flgC) startTask(brewAnime());
        else showTable(flgS ? 1 : 4);
        ochaImg->setShown(true);
    } else if (mgr->isSelected(Const::ITEM_OCHA_CAN) && itemState(mgr, Const::ITEM_OCHA_SET) == 2) {
        // The leaves want the teapot: the canister waits for the set to be on the table.
        flgC = true;
        mgr->updateValue(Const::ITEM_OCHA_CAN, RoomHost::UPDATE_USE);
        mgr->playSE(SoundMgr::GAME_TEA_PUT);
        if (flgS && flgY) startTask(brewAnime());
        else showTable(2);
    }
}

Task RoomMgr_D_2::brewAnime() {
    InputLock input(*mgr);
    ochaBtn->setShown(false);  // the table takes no more taps: the task cannot start twice
    showFrame(0);
    co_await wait(1.0);

    showFrame(1);  // the leaves go in
    mgr->playSE(SoundMgr::GAME_LEAVE);
    co_await wait(1.5);

    showFrame(0);
    mgr->stopSE(SoundMgr::GAME_LEAVE);
    co_await wait(1.0);

    showFrame(2);  // hot water from the pot
    mgr->playSE(SoundMgr::GAME_OYU);
    co_await wait(1.5);

    mgr->stopSE(SoundMgr::GAME_OYU);
    showFrame(3);  // steeping
    co_await wait(1.5);

    for (std::size_t frame = 4; frame <= 6; ++frame) {  // poured into the cup
        showFrame(frame);
        mgr->playSE(SoundMgr::GAME_OYU);
        co_await wait(1.5);
    }

    mgr->stopSE(SoundMgr::GAME_OYU);
    showTable(3);
    mgr->showMessage("すごい茶柱！いいことあるかも？");
    ochaBtn->setShown(false);
    ochaUpBtn->setShown(true);
    if (isHint) setHintMode();  // the hint about the tea
}

// The third hint is about the brewed tea.
bool RoomMgr_D_2::offersHint(int i) const { return i < 2 || allOnTable(); }

}  // namespace mz
