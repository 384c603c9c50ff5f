#include "rooms/a/RoomMgr_A_5.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

void RoomMgr_A_5::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("hintBtn3", hintBtn3);
    b.field("tvImg", tvImg, Binder::Need::Image);
    b.sprites("tvSps", tvSps, 2);
    b.handler("pushHintBtn", &RoomMgr_A_5::pushHintBtn);
}

void RoomMgr_A_5::changeAction() {
    auto show = [this](std::size_t i) {
        tvImg->setShown(true);
        if (i < tvSps.size()) tvImg->setSprite(tvSps[i]);
    };
    if (itemState(mgr, Const::ITEM_100YEN) == 2 && flagValue(mgr, Const::DATA_INPUT_TANA) == 0)
        show(0);
    else if (itemState(mgr, Const::ITEM_100YEN_NEW) == 2)
        show(itemState(mgr, Const::ITEM_REMOTE) == 2 ? 1 : 0);
    else
        tvImg->setShown(false);
    if (isHint) setHintMode();
}

void RoomMgr_A_5::pushEvent(const std::string& str) {
    (void)str;
    mgr->showMessage("どうして全部ひらがななんだろう。ってか最後足りてないし");
}

void RoomMgr_A_5::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
    showByHintMode(hintBtn3);
}

void RoomMgr_A_5::pushHintBtn(int index) {
    switch (index) {
        case 0: mgr->showHint("「ます」がないのは都合が悪いから？"); break;
        case 1: mgr->showHintSp("横4文字で縦が5行ですね", Const::HINT_A_5_A); break;
        case 2: mgr->showHintSp("同じ色の障子が気になります", Const::HINT_A_5_B); break;
        default: break;
    }
}

}  // namespace mz
