#pragma once
// "C_2": the framed picture beside the bedroom door, a clue view.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_C_2 : public RoomRootMgr {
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
