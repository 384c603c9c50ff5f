#pragma once
// "J": the entrance hall. The new coin shows at the lower right, the geta on the step stone
// once placed; the door opens to the code of "J_2" and is the way out.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_J : public Room {
public:
    View* coinImg = nullptr;
    View* getaImg = nullptr;
    View* doorImg = nullptr;
    View* rInputBtn = nullptr;

    RoomMgr_J();
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
