/*
 * Reports whether the pickup succeeded, so that the caller can hide further views, such as the
 * item's button.
 */
#include "rooms/common/TakeItem.h"

#include "core/GameMgr.h"
#include "platform/View.h"

namespace mz {

bool takeItem(GameMgr& mgr, const std::string& key, View* picture) {
    if (!mgr.updateValue(key, GameMgr::UPDATE_GET)) return false;
    if (picture) picture->setShown(false);
    return true;
}

}  // namespace mz
