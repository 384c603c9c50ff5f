#pragma once
// "F_2_1": the cabinet's four-wheel lock, framed red, blue, green and yellow. It opens the
// moment the wheels read 7, 8, 4, 5.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class RoomMgr_F_2_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<std::string> inputSps;

    RoomMgr_F_2_1();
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

    std::vector<int> inputArray{0, 0, 0, 0};  // in memory only: a reload starts at 0, 0, 0, 0
    WheelLock lock{inputImgs, inputSps, inputArray};
};

}  // namespace mz
