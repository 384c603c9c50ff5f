#pragma once
// "J_2": the entrance door's lock, five letter wheels. It opens the moment they read
// E I D F H (values 4, 8, 3, 5, 7), and the door slides open.
#include "rooms/common/CodeLockRoom.h"

namespace mz {

class RoomMgr_J_2 : public CodeLockRoom {
public:
    RoomMgr_J_2();
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
