#pragma once
// "C_1": the bedroom door's code lock, three wheels framed red, blue and green. It opens
// the moment they read 3, 7, 4.
#include "rooms/common/CodeLockRoom.h"

namespace mz {

class RoomMgr_C_1 : public CodeLockRoom {
public:
    RoomMgr_C_1();
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
