#include "rooms/f/RoomMgr_F_1.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

void RoomMgr_F_1::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("hintBtn2", hintBtn2);
    b.field("lightImg", lightImg, Binder::Need::Image);
    b.field("concentBtn", concentBtn, Binder::Need::Button);
    b.handler("pushHintBtn", &RoomMgr_F_1::pushHintBtn);
}

void RoomMgr_F_1::changeAction() {
    bool lit = itemState(mgr, Const::ITEM_LUMP) == 2;
    lightImg->setShown(lit);
    concentBtn->setShown(!lit);
    if (isHint) setHintMode();
}

void RoomMgr_F_1::pushEvent(const std::string& str) {
    (void)str;
    if (!mgr->isSelected(Const::ITEM_LUMP)) return;
    mgr->playSE(SoundMgr::GAME_LUMP);
    mgr->updateValue(Const::ITEM_LUMP, GameMgr::UPDATE_USE);
    concentBtn->setShown(false);
    lightImg->setShown(true);
}

void RoomMgr_F_1::setHintMode() {
    showByHintMode(hintBtn1);
    showByHintMode(hintBtn2);
}

void RoomMgr_F_1::pushHintBtn(int index) {
    if (index == 0) mgr->showHint("せっかくなのでなにか挿しましょう");
    else if (index == 1) mgr->showHintSp("少し明るくしましょう", Const::HINT_F_1);
}

}  // namespace mz
