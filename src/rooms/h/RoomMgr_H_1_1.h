#pragma once
// "H_1_1": the shelf above the hanging scroll, where the lamp can be taken.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_H_1_1 : public RoomRootMgr {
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
