#pragma once
// "H_1_2": the flower card in the alcove, a clue view (a square and the letter D).
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_H_1_2 : public RoomRootMgr {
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
