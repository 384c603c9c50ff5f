#include "rooms/RoomList.h"

#include "platform/Scene.h"
#include "rooms/RoomMgr_.h"
#include "rooms/a/RoomMgr_A.h"
#include "rooms/a/RoomMgr_A_1.h"
#include "rooms/a/RoomMgr_A_1_1.h"
#include "rooms/a/RoomMgr_A_1_1_1.h"
#include "rooms/a/RoomMgr_A_1_2.h"
#include "rooms/a/RoomMgr_A_2.h"
#include "rooms/a/RoomMgr_A_3.h"
#include "rooms/a/RoomMgr_A_4.h"
#include "rooms/a/RoomMgr_A_4_1.h"
#include "rooms/a/RoomMgr_A_5.h"

namespace mz {

void registerRooms(ControllerRegistry& r) {
    r.add<RoomMgr_>("RoomMgr_");
    r.add<RoomMgr_A>("RoomMgr_A");
    r.add<RoomMgr_A_1>("RoomMgr_A_1");
    r.add<RoomMgr_A_1_1>("RoomMgr_A_1_1");
    r.add<RoomMgr_A_1_1_1>("RoomMgr_A_1_1_1");
    r.add<RoomMgr_A_1_2>("RoomMgr_A_1_2");
    r.add<RoomMgr_A_2>("RoomMgr_A_2");
    r.add<RoomMgr_A_3>("RoomMgr_A_3");
    r.add<RoomMgr_A_4>("RoomMgr_A_4");
    r.add<RoomMgr_A_4_1>("RoomMgr_A_4_1");
    r.add<RoomMgr_A_5>("RoomMgr_A_5");
}

}  // namespace mz
