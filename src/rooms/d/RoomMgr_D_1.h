#pragma once
// "D_1": the keyhole of the key door. The key from the safe turns in it and opens the door.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_D_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* keyImg = nullptr;
    std::vector<std::string> keySps;  // pushed in, turned
    View* rKeyBtn = nullptr;

    void awake() override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;

private:
    Task keyAnime();
    void showKey(std::size_t i);

    bool turning = false;
};

}  // namespace mz
