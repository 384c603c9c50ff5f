#pragma once
// "J_1": the doorstep. The geta are put down on the step stone; with them there and the
// door open, the door is the way out.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_J_1 : public Room {
public:
    View* getaImg = nullptr;
    View* doorImg = nullptr;

    RoomMgr_J_1();
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
