#pragma once
// "A_1": the TV stand. The small door opens on the teacup; the TV follows the coins.
#include <string>
#include <vector>

#include "rooms/Room.h"
#include "rooms/common/Doors.h"

namespace mz {

class RoomMgr_A_1 : public Room {
public:
    View* tvImg = nullptr;
    View* doorImg = nullptr;
    View* yunomiImg = nullptr;
    View* doorBtn = nullptr;
    std::vector<std::string> tvSps;  // dark, switched on without a broadcast, channel

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Doors doors() const;
};

}  // namespace mz
