#include "rooms/RoomList.h"

#include "platform/Scene.h"
#include "rooms/Room.h"
#include "rooms/a/RoomMgr_A_1_1_1.h"
#include "rooms/a/RoomMgr_A_1_2.h"
#include "rooms/a/RoomMgr_A_2.h"
#include "rooms/b/RoomMgr_B_1_1.h"
#include "rooms/b/RoomMgr_B_1_2.h"
#include "rooms/b/RoomMgr_B_1_2_1.h"
#include "rooms/b/RoomMgr_B_1_3.h"
#include "rooms/b/RoomMgr_B_2.h"
#include "rooms/common/CodeLockRoom.h"
#include "rooms/d/RoomMgr_D_1.h"
#include "rooms/d/RoomMgr_D_2.h"
#include "rooms/e/RoomMgr_E_1_1.h"
#include "rooms/g/RoomMgr_G.h"
#include "rooms/g/RoomMgr_G_2.h"
#include "rooms/j/RoomMgr_J_3.h"

namespace mz {

void registerRooms(ControllerRegistry& r) {
    // A view that is only the rows of its scene file, and a code lock with its row.
    r.add<Room>("Room");
    r.add<CodeLockRoom>("CodeLockRoom");

    // The views with sequences or rules of their own.
    r.add<RoomMgr_A_1_1_1>("RoomMgr_A_1_1_1");  // the TV's coin box
    r.add<RoomMgr_A_1_2>("RoomMgr_A_1_2");      // the telephone and the landlady's call
    r.add<RoomMgr_A_2>("RoomMgr_A_2");          // the rose, wilted by the water from next door
    r.add<RoomMgr_B_1_1>("RoomMgr_B_1_1");      // the pot, sawn open for the remote
    r.add<RoomMgr_B_1_2>("RoomMgr_B_1_2");      // teapot set and the wall panel with two holes
    r.add<RoomMgr_B_1_2_1>("RoomMgr_B_1_2_1");  // peephole into the next room, the water bottle
    r.add<RoomMgr_B_1_3>("RoomMgr_B_1_3");      // the cabinet's colour lock: the TV's bars
    r.add<RoomMgr_B_2>("RoomMgr_B_2");          // the futon, the first coin under its edge
    r.add<RoomMgr_D_1>("RoomMgr_D_1");          // the key door's keyhole
    r.add<RoomMgr_D_2>("RoomMgr_D_2");          // the tea table, where the tea is brewed
    r.add<RoomMgr_E_1_1>("RoomMgr_E_1_1");      // the safe's ten switches
    r.add<RoomMgr_G>("RoomMgr_G");              // the paper screen and closet wall
    r.add<RoomMgr_G_2>("RoomMgr_G_2");          // the paper screen's twenty panes
    r.add<RoomMgr_J_3>("RoomMgr_J_3");          // the new coin stuck in the step
}

}  // namespace mz
