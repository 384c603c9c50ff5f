#pragma once
// "A_5": the caption box on the TV screen, written all in hiragana. A comment only.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_A_5 : public Room {
public:
    View* tvImg = nullptr;
    std::vector<std::string> tvSps;  // the hiragana caption, the channel

    RoomMgr_A_5();
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
