#pragma once
// The generic room: a view whose hints, remarks and pickups are all it has. The room list
// gives each such view its table under the class name its scene file asks for.
#include "rooms/Room.h"

namespace mz {

class RoomMgr_ : public Room {
public:
    explicit RoomMgr_(RoomTable table = {}) : Room(std::move(table)) {}
};

}  // namespace mz
