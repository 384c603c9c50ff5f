#pragma once
// "E": the bedroom wall with the safe. Shows the safe open once unlocked and the futon
// once it has been laid out.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_E : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* futonImg = nullptr;
    View* kinkoImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
