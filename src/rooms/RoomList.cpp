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
#include "rooms/b/RoomMgr_B.h"
#include "rooms/b/RoomMgr_B_1.h"
#include "rooms/b/RoomMgr_B_1_1.h"
#include "rooms/b/RoomMgr_B_1_2.h"
#include "rooms/b/RoomMgr_B_1_2_1.h"
#include "rooms/b/RoomMgr_B_1_3.h"
#include "rooms/b/RoomMgr_B_2.h"
#include "rooms/c/RoomMgr_C.h"
#include "rooms/c/RoomMgr_C_1.h"
#include "rooms/c/RoomMgr_C_2.h"
#include "rooms/d/RoomMgr_D.h"
#include "rooms/d/RoomMgr_D_1.h"
#include "rooms/d/RoomMgr_D_2.h"
#include "rooms/e/RoomMgr_E.h"
#include "rooms/e/RoomMgr_E_1.h"
#include "rooms/e/RoomMgr_E_1_1.h"
#include "rooms/e/RoomMgr_E_2.h"
#include "rooms/e/RoomMgr_E_2_1.h"
#include "rooms/f/RoomMgr_F.h"
#include "rooms/f/RoomMgr_F_1.h"
#include "rooms/f/RoomMgr_F_1_1.h"
#include "rooms/f/RoomMgr_F_2.h"
#include "rooms/f/RoomMgr_F_2_1.h"
#include "rooms/f/RoomMgr_F_2_2.h"
#include "rooms/f/RoomMgr_F_2_3.h"
#include "rooms/g/RoomMgr_G.h"
#include "rooms/g/RoomMgr_G_1.h"
#include "rooms/g/RoomMgr_G_2.h"
#include "rooms/h/RoomMgr_H.h"
#include "rooms/h/RoomMgr_H_1.h"
#include "rooms/h/RoomMgr_H_1_1.h"
#include "rooms/h/RoomMgr_H_1_2.h"
#include "rooms/h/RoomMgr_H_2.h"
#include "rooms/h/RoomMgr_H_2_1.h"
#include "rooms/i/RoomMgr_I.h"
#include "rooms/i/RoomMgr_I_1.h"
#include "rooms/j/RoomMgr_J.h"
#include "rooms/j/RoomMgr_J_1.h"
#include "rooms/j/RoomMgr_J_2.h"
#include "rooms/j/RoomMgr_J_3.h"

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
    r.add<RoomMgr_B>("RoomMgr_B");
    r.add<RoomMgr_B_1>("RoomMgr_B_1");
    r.add<RoomMgr_B_1_1>("RoomMgr_B_1_1");
    r.add<RoomMgr_B_1_2>("RoomMgr_B_1_2");
    r.add<RoomMgr_B_1_2_1>("RoomMgr_B_1_2_1");
    r.add<RoomMgr_B_1_3>("RoomMgr_B_1_3");
    r.add<RoomMgr_B_2>("RoomMgr_B_2");
    r.add<RoomMgr_C>("RoomMgr_C");
    r.add<RoomMgr_C_1>("RoomMgr_C_1");
    r.add<RoomMgr_C_2>("RoomMgr_C_2");
    r.add<RoomMgr_D>("RoomMgr_D");
    r.add<RoomMgr_D_1>("RoomMgr_D_1");
    r.add<RoomMgr_D_2>("RoomMgr_D_2");
    r.add<RoomMgr_E>("RoomMgr_E");
    r.add<RoomMgr_E_1>("RoomMgr_E_1");
    r.add<RoomMgr_E_1_1>("RoomMgr_E_1_1");
    r.add<RoomMgr_E_2>("RoomMgr_E_2");
    r.add<RoomMgr_E_2_1>("RoomMgr_E_2_1");
    r.add<RoomMgr_F>("RoomMgr_F");
    r.add<RoomMgr_F_1>("RoomMgr_F_1");
    r.add<RoomMgr_F_1_1>("RoomMgr_F_1_1");
    r.add<RoomMgr_F_2>("RoomMgr_F_2");
    r.add<RoomMgr_F_2_1>("RoomMgr_F_2_1");
    r.add<RoomMgr_F_2_2>("RoomMgr_F_2_2");
    r.add<RoomMgr_F_2_3>("RoomMgr_F_2_3");
    r.add<RoomMgr_G>("RoomMgr_G");
    r.add<RoomMgr_G_1>("RoomMgr_G_1");
    r.add<RoomMgr_G_2>("RoomMgr_G_2");
    r.add<RoomMgr_H>("RoomMgr_H");
    r.add<RoomMgr_H_1>("RoomMgr_H_1");
    r.add<RoomMgr_H_1_1>("RoomMgr_H_1_1");
    r.add<RoomMgr_H_1_2>("RoomMgr_H_1_2");
    r.add<RoomMgr_H_2>("RoomMgr_H_2");
    r.add<RoomMgr_H_2_1>("RoomMgr_H_2_1");
    r.add<RoomMgr_I>("RoomMgr_I");
    r.add<RoomMgr_I_1>("RoomMgr_I_1");
    r.add<RoomMgr_J>("RoomMgr_J");
    r.add<RoomMgr_J_1>("RoomMgr_J_1");
    r.add<RoomMgr_J_2>("RoomMgr_J_2");
    r.add<RoomMgr_J_3>("RoomMgr_J_3");
}

}  // namespace mz
