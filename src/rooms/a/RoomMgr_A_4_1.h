#pragma once
// "A_4_1": the refrigerator's four-wheel lock. It opens the moment the wheels read
// 4, 2, 3, 2.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class RoomMgr_A_4_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<std::string> inputSps;

    RoomMgr_A_4_1();
    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

    const std::vector<int>& values() const { return inputArray; }

protected:
    void bindRoom(Binder& b) override;

private:
    Task correctAnime();

    std::vector<int> inputArray{1, 1, 1, 1};  // in memory only: a reload starts at 1, 1, 1, 1
    WheelLock lock{inputImgs, inputSps, inputArray};
};

}  // namespace mz
