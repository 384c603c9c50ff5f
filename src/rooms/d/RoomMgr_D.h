#pragma once
// "D": the wall with the key door and the tea table, seen from afar.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_D : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* doorImg = nullptr;
    View* rKeyBtn = nullptr;
    View* ochaImg = nullptr;
    std::vector<std::string> ochaSps;  // the tea-table pictures, as in D_2

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
