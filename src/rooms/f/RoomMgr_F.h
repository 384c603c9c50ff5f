#pragma once
// "F": the bedroom wall with the socket and the cabinet. Shows the lamp lit once plugged
// in and the foot of the futon once it has been laid out.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_F : public Room {
public:
    View* lightImg = nullptr;
    View* futonImg = nullptr;

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
