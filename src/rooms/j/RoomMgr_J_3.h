#pragma once
// "J_3": the new 100-yen coin stuck in the seam of the step. It is pulled out with a short
// sequence and goes into the bar.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_J_3 : public Room {
public:
    View* coinImg = nullptr;
    std::string coinSp;  // the coin pulled out
    View* coinBtn = nullptr;

    void awake() override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Task coinAnime();

    std::string stuckSp_;  // the picture the scene gives the coin at rest
};

}  // namespace mz
