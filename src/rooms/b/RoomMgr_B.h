#pragma once
// "B": the cabinet side of the guest room. Shows the pot, the teapot set and the wall panel
// as the progress has them; the close views do the rest.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_B : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* tuboImg = nullptr;
    View* ochaSetImg = nullptr;
    View* holeImg = nullptr;
    std::string tuboSp;  // sawn open
    std::string holeSp;  // with the handle fixed to it

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
