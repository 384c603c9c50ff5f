/*
 * Repaints the distant view from the stored pane record and the item states, and writes nothing
 * back.
 */
#include "rooms/g/RoomMgr_G.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/g/Shouji.h"

namespace mz {

void RoomMgr_G::bindRoom(Binder& b) {
    b.field("viewImg", viewImg, Binder::Need::Image);
    b.field("futonImg", futonImg, Binder::Need::Image);
    b.fieldWithGaps("shoujiImgs", shoujiImgs, Binder::Need::Image, kShoujiPanes);
}

void RoomMgr_G::changeAction() {
    futonImg->setShown(itemState(mgr, Const::ITEM_FUTON) == 2);

    auto panes = readShouji(prefs());
    for (std::size_t i = 0; i < shoujiImgs.size() && i < panes.size(); ++i) {
        if (!shoujiImgs[i]) continue;
        // Only a stored 1 hides a pane; any other number leaves it drawn intact. Panes without a
        // picture were skipped above.
        shoujiImgs[i]->setShown(panes[i] != 1);
    }

    float g = outsideBrightness(mgr);
    viewImg->setColor({g, g, g, 1});
    Room::changeAction();
}

}  // namespace mz
