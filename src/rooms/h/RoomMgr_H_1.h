#pragma once
// "H_1": the alcove with the hanging scroll, the lamp on the shelf above it until taken.
// Its hints point above the scroll.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_H_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* lightImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
