#pragma once
// "A_3": the hanging scroll and the wall lamp; comments only.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_A_3 : public RoomRootMgr {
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
