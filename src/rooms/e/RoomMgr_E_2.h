#pragma once
// "E_2": the floor by the safe. The futon is laid out here; lying down on it darkens the
// screen and turns the view to the ceiling.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_E_2 : public Room {
public:
    View* futonImg = nullptr;
    View* eYukaBtn = nullptr;  // the floor; only wired, never touched

    RoomMgr_E_2();
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
