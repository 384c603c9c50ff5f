#pragma once
// "F_2_3": inside the cabinet's left side: two cards with shapes.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_F_2_3 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
