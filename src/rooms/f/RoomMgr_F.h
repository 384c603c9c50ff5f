#pragma once
// "F": the bedroom wall with the socket and the cabinet. Shows the lamp lit once plugged
// in and the foot of the futon once it has been laid out.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_F : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* lightImg = nullptr;
    View* futonImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
