#pragma once
// "B": the cabinet side of the guest room. Shows the pot, the teapot set and the wall panel
// as the progress has them; the close views do the rest.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_B : public Room {
public:
    View* tuboImg = nullptr;
    View* ochaSetImg = nullptr;
    View* holeImg = nullptr;
    std::string tuboSp;  // sawn open
    std::string holeSp;  // with the handle fixed to it

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
