#pragma once
// "C": the wall with the bedroom door. Locked, it leads to its code lock; open, it leads
// into the bedroom and shows the futon once it is laid out there.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_C : public Room {
public:
    View* doorImg = nullptr;
    View* futonImg = nullptr;
    View* rDoorBtn = nullptr;
    View* rRoomBtn = nullptr;

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
