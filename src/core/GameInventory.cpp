// The inventory bar's taps and the item detail window.
#include "data/Const.h"
#include "core/GameMgr.h"
#include "services/SoundMgr.h"

namespace mz {

// The first tap on a filled slot selects it, and a second tap on the same slot opens the detail
// window. Tapping an empty slot drops the selection.
void GameMgr::PushItemBtn(int index) {
    if (!sousaFlg || index < 0 || index > 5) return;
    if (havingArray[index].empty()) {
        selItemIndex = -1;
        selectedImg->setShown(false);
        return;
    }
    detailIndex = 0;
    if (index == selItemIndex) {
        // Blocks room moves until the window's close button, PushRootBtn(5), sets it again.
        rootFlg = false;
        playSE(SoundMgr::GAME_CLICK);
        itemDetailKbn = 0;
        detailItem = havingArray[index];
        itemDetailImg->setSprite(havingImageList[selItemIndex]->sprite());
        itemDetailImg->setShown(true);
        itemDetailWindow->setShown(true);
        showMessage(Const::inspectLabel(detailItem));
        return;
    }
    selItemIndex = index;
    moveMarkerTo(index);
}

bool GameMgr::isSelected(const std::string& need) const {
    // With nothing selected the index is -1, which must not reach the array.
    if (selItemIndex < 0 || selItemIndex > 5) return false;
    return havingArray[selItemIndex] == need;
}

void GameMgr::PushItemDetail() {
    // Only this item has a second picture; each tap switches between canSp and its list sprite.
    if (!sousaFlg || detailItem != Const::ITEM_OCHA_CAN) return;
    if (itemDetailKbn == 1) {
        itemDetailKbn = 0;
        itemDetailImg->setSprite(itemImageList[2]);
    } else {
        itemDetailKbn = 1;
        itemDetailImg->setSprite(canSp);
    }
}

}  // namespace mz
