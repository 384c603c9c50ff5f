#pragma once
// "J": the entrance hall. The new coin shows at the lower right, the geta on the step stone
// once placed; the door opens to the code of "J_2" and is the way out.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_J : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* coinImg = nullptr;
    View* getaImg = nullptr;
    View* doorImg = nullptr;
    View* rInputBtn = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
