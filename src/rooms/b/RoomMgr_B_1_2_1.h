#pragma once
// "B_1_2_1": the neighbouring room seen through the hole. A water bottle lies just out of
// reach; the pillar rod fetches it. Looking in while the neighbours are noisy quiets them.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_B_1_2_1 : public Room {
public:
    View* waterImg = nullptr;
    View* waterBtn = nullptr;
    View* legImg = nullptr;
    std::vector<std::string> waterSps;  // rod behind it, tipping over, within reach

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Task waterAnime();
    void showWater(std::size_t i);
    bool fetchInterrupted() const;

    int status = 0;  // 1 once the view was entered with the water already taken
};

}  // namespace mz
