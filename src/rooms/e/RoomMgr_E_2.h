#pragma once
// "E_2": the floor by the safe. The futon is laid out here; lying down on it darkens the
// screen and turns the view to the ceiling.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_E_2 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* futonImg = nullptr;
    View* eYukaBtn = nullptr;  // the floor; only wired, never touched

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
