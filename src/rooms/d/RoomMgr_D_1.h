#pragma once
// "D_1": the keyhole of the key door. The key from the safe turns in it and opens the door.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_D_1 : public Room {
public:
    View* keyImg = nullptr;
    std::vector<std::string> keySps;  // pushed in, turned
    View* rKeyBtn = nullptr;

    void awake() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Task keyAnime();
    void showKey(std::size_t i);

    bool turning = false;
};

}  // namespace mz
