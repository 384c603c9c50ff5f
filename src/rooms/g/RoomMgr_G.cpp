#include "rooms/g/RoomMgr_G.h"

#include "core/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/g/Shouji.h"

namespace mz {

void RoomMgr_G::bindRoom(Binder& b) {
    b.field("hintBtn1", hintBtn1);
    b.field("viewImg", viewImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.fieldWithGaps("shoujiImgs", shoujiImgs, Binder::Need::Image, kShoujiPanes);
    b.handler("pushHintBtn", &RoomMgr_G::pushHintBtn);
}

void RoomMgr_G::changeAction() {
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);

    auto panes = readShouji(prefs());
    for (std::size_t i = 0; i < shoujiImgs.size() && i < panes.size(); ++i) {
        if (!shoujiImgs[i]) continue;
        shoujiImgs[i]->setShown(panes[i] != 1);
    }

    float g = outsideBrightness(mgr);
    viewImg->setColor({g, g, g, 1});
    if (isHint) setHintMode();
}

void RoomMgr_G::pushEvent(const std::string& str) { (void)str; }

void RoomMgr_G::setHintMode() { showByHintMode(hintBtn1); }

void RoomMgr_G::pushHintBtn(int index) { (void)index; }

}  // namespace mz
