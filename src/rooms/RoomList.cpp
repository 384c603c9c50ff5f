#include "rooms/RoomList.h"

#include "platform/Scene.h"
#include "rooms/RoomMgr_.h"

namespace mz {

void registerRooms(ControllerRegistry& r) {
    r.add<RoomMgr_>("RoomMgr_");
}

}  // namespace mz
