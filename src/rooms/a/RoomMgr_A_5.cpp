/*
 * Chooses the TV picture from the coins, DATA_INPUT_TANA and the remote, and answers a tap with
 * one fixed remark.
 */
#include "rooms/a/RoomMgr_A_5.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

RoomMgr_A_5::RoomMgr_A_5()
    : Room({.hints = {{0, "「ます」がないのは都合が悪いから？"},
                      {1, "横4文字で縦が5行ですね", Const::HINT_A_5_A},
                      {2, "同じ色の障子が気になります", Const::HINT_A_5_B}}}) {}

void RoomMgr_A_5::bindRoom(Binder& b) {
    b.field("tvImg", tvImg, Binder::Need::Image);
    b.sprites("tvSps", tvSps, 2);
}

void RoomMgr_A_5::changeAction() {
    // The view is shown even when the sprite list is too short; it then keeps its current picture.
    auto show = [this](std::size_t i) {
        tvImg->setShown(true);
        if (i < tvSps.size()) tvImg->setSprite(tvSps[i]);
    };
    // ITEM_100YEN counts while the flag is 0. With the flag at 1, the screen stays hidden until
    // ITEM_100YEN_NEW reaches 2.
    if (itemState(mgr, Const::ITEM_100YEN) == 2 && flagValue(mgr, Const::DATA_INPUT_TANA) == 0)
        show(0);
    else if (itemState(mgr, Const::ITEM_100YEN_NEW) == 2)
        show(itemState(mgr, Const::ITEM_REMOTE) == 2 ? 1 : 0);
    else
        tvImg->setShown(false);
    Room::changeAction();
}

void RoomMgr_A_5::pushEvent(const std::string& str) {
    (void)str;
    mgr->showMessage("どうして全部ひらがななんだろう。ってか最後足りてないし");
}

}  // namespace mz
