#pragma once
// "F_1_1": the wall in the lamp light, with a shape and a letter written on it.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_F_1_1 : public RoomRootMgr {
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
