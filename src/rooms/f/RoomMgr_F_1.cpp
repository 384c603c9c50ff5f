/*
 * Swaps the socket's button for the lit picture once the lamp is in use. changeAction restores
 * that pair from the item state, and pushEvent sets it directly on the tap, so the two must agree
 * on both views.
 */
#include "rooms/f/RoomMgr_F_1.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_F_1::RoomMgr_F_1()
    : Room({.hints = {{0, "せっかくなのでなにか挿しましょう"},
                      {1, "少し明るくしましょう", Const::HINT_F_1}}}) {}

void RoomMgr_F_1::bindRoom(Binder& b) {
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.field("concentBtn", concentBtn, Binder::Need::Button);
}

void RoomMgr_F_1::changeAction() {
    bool lit = itemState(mgr, Const::ITEM_LUMP) == 2;
    lightImg->setShown(lit);
    concentBtn->setShown(!lit);
    Room::changeAction();
}

void RoomMgr_F_1::pushEvent(const std::string& str) {
    (void)str;
    // A tap with anything but the lamp selected ends here, without sound or change.
    if (!mgr->isSelected(Const::ITEM_LUMP)) return;
    mgr->playSE(SoundMgr::GAME_LUMP);
    mgr->updateValue(Const::ITEM_LUMP, GameMgr::UPDATE_USE);
    concentBtn->setShown(false);
    lightImg->setShown(true);
}

}  // namespace mz
