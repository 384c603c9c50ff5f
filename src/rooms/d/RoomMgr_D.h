#pragma once
// "D": the wall with the key door and the tea table, seen from afar.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_D : public Room {
public:
    View* doorImg = nullptr;
    View* rKeyBtn = nullptr;
    View* ochaImg = nullptr;
    std::vector<std::string> ochaSps;  // the tea-table pictures, as in D_2

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
