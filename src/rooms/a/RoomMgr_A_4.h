#pragma once
// "A_4": the refrigerator. Its lock leads to "A_4_1"; once solved the handle lies loose.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_A_4 : public Room {
public:
    View* rBtn = nullptr;
    View* handleBeforeImg = nullptr;
    View* handleAfterImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
