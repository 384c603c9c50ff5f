#pragma once
// "F_1": the wall socket. Plugging the lamp in lights it, and the light shows writing on
// the wall that leads to "F_1_1".
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_F_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* lightImg = nullptr;
    View* concentBtn = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
