#pragma once
// "F_2_1": the cabinet's four-wheel lock, framed red, blue, green and yellow. It opens the
// moment the wheels read 7, 8, 4, 5.
#include "rooms/common/CodeLockRoom.h"

namespace mz {

class RoomMgr_F_2_1 : public CodeLockRoom {
public:
    RoomMgr_F_2_1();
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
