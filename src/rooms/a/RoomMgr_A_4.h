#pragma once
// "A_4": the refrigerator. Its lock leads to "A_4_1"; once solved the handle lies loose.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_A_4 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* rBtn = nullptr;
    View* handleBeforeImg = nullptr;
    View* handleAfterImg = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
