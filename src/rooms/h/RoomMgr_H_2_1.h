#pragma once
// "H_2_1": the shoe cabinet's four-wheel lock. It opens the moment the wheels read
// 1, 5, 6, 7.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class RoomMgr_H_2_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<std::string> inputSps;

    RoomMgr_H_2_1();
    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

    const std::vector<int>& values() const { return inputArray; }

protected:
    void bindRoom(Binder& b) override;

private:
    Task openAnime();

    std::vector<int> inputArray{0, 0, 0, 0};  // in memory only: a new game scene starts at 0
    WheelLock lock{inputImgs, inputSps, inputArray};
};

}  // namespace mz
