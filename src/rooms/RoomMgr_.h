#pragma once
// The room for views without puzzle logic.
#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_ : public RoomRootMgr {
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
