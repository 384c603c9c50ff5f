#pragma once
// "F_1": the wall socket. Plugging the lamp in lights it, and the light shows writing on
// the wall that leads to "F_1_1".
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_F_1 : public Room {
public:
    View* lightImg = nullptr;
    View* concentBtn = nullptr;

    RoomMgr_F_1();
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
