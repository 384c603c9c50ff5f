#pragma once
// "E_1_1": the safe's lock, ten switches under ten characters. Each tap turns a switch on
// or off; the safe opens the moment exactly 1, 2, 4, 6 and 9 are on.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_E_1_1 : public Room {
public:
    static constexpr int SWITCH_COUNT = 10;

    View* btns = nullptr;
    std::vector<View*> inputImgs;

    void awake() override;
    void pushEvent(const std::string& str) override;

    const std::vector<int>& switches() const { return inputArray; }

protected:
    void bindRoom(Binder& b) override;

private:
    std::vector<int> inputArray = std::vector<int>(SWITCH_COUNT, 0);  // in memory only
};

}  // namespace mz
