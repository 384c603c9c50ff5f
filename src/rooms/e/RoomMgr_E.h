#pragma once
// "E": the bedroom wall with the safe. Shows the safe open once unlocked and the futon
// once it has been laid out.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_E : public Room {
public:
    View* futonImg = nullptr;
    View* kinkoImg = nullptr;

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
