#pragma once
// "A_1_1_1": the TV's coin box. A selected 100-yen coin goes in with a short sequence,
// then the view returns to the TV.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_A_1_1_1 : public Room {
public:
    View* coinImg = nullptr;
    std::vector<std::string> coinSps;  // held at the slot, going in
    View* coinBtn = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    // kbn 0: the first coin, 1: the second one.
    Task coinAnime(int kbn);
};

}  // namespace mz
