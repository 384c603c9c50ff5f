#pragma once
// "F_2_2": inside the cabinet's right side: the saw, and two cards with letters.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_F_2_2 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* sawImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
