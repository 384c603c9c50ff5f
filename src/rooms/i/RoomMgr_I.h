#pragma once
// "I": the great pillar with its rod. The lock at its foot leads to "I_1"; once solved the
// rod lies on the floor and can be taken.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_I : public Room {
public:
    View* bouUpImg = nullptr;
    View* bouDownImg = nullptr;
    View* rInputBtn = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
