#pragma once
// "A_1_1": the TV close-up. Tapping the screen comments on it; the remote control
// switches to the channel once both coins are in.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_A_1_1 : public Room {
public:
    View* tvImg = nullptr;
    View* rCoinBtn = nullptr;
    std::string tvSp;

    RoomMgr_A_1_1();
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    // 0 dark, 1 first coin in (no broadcast), 2 second coin in, 3 channel shown.
    int status = 0;
};

}  // namespace mz
