#pragma once
// "E_2_1": the ceiling seen lying on the futon. Reached only by lying down in "E_2";
// it carries nothing but its hints.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_E_2_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
