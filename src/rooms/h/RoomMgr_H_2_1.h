#pragma once
// "H_2_1": the shoe cabinet's four-wheel lock. It opens the moment the wheels read
// 1, 5, 6, 7.
#include "rooms/common/CodeLockRoom.h"

namespace mz {

class RoomMgr_H_2_1 : public CodeLockRoom {
public:
    RoomMgr_H_2_1();
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
