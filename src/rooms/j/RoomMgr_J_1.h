#pragma once
// "J_1": the doorstep. The geta are put down on the step stone; with them there and the
// door open, the door is the way out.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_J_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* getaImg = nullptr;
    View* doorImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
