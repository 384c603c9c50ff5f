#pragma once
// "A": the guest room's TV wall. Shows the TV and the rose as the progress has them.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_A : public Room {
public:
    View* tvImg = nullptr;
    View* baraImg = nullptr;
    std::string tvSp;
    std::string baraFallSp;

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
