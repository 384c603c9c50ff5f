#pragma once
// "I_1": the pillar's lock, four wheels of kana. It opens the moment they read う お だ び
// (values 2, 3, 11, 15), and the rod drops.
#include "rooms/common/CodeLockRoom.h"

namespace mz {

class RoomMgr_I_1 : public CodeLockRoom {
public:
    RoomMgr_I_1();
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
