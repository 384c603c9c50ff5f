#pragma once
// "H": the bedroom wall with the alcove and the shoe cabinet. The lamp stands on the
// shelf above the hanging scroll until it is taken.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_H : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* lightImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
