/*
 * Asks the host to store the item first and touches the picture, which may be null, only on
 * success.
 */
#include "rooms/common/TakeItem.h"

#include "core/RoomHost.h"
#include "platform/View.h"

namespace mz {

bool takeItem(RoomHost& mgr, const std::string& key, View* picture) {
    if (!mgr.updateValue(key, RoomHost::UPDATE_GET)) return false;
    if (picture) picture->setShown(false);
    return true;
}

}  // namespace mz
