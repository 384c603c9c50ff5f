#pragma once
// "A_4_1": the refrigerator's four-wheel lock. It opens the moment the wheels read
// 4, 2, 3, 2.
#include "rooms/common/CodeLockRoom.h"

namespace mz {

class RoomMgr_A_4_1 : public CodeLockRoom {
public:
    RoomMgr_A_4_1();
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
