#pragma once
// "B_1_3": the cabinet's colour lock. Five panels, each cycling through the colours of
// `inputCls`; it opens the moment they read 4, 5, 0, 1, 3.
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "rooms/Room.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class RoomMgr_B_1_3 : public Room {
public:
    static constexpr int PANEL_COUNT = 5;

    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<Color> inputCls;  // index 0 is the starting colour
    std::vector<std::string> inputSps;  // per colour, the face with that colour's sign

    RoomMgr_B_1_3();
    void validate(SceneCheck& check) override;
    void awake() override;
    void pushEvent(const std::string& str) override;

    const std::vector<int>& values() const { return inputArray; }
    static const std::vector<int>& answer();

protected:
    void bindRoom(Binder& b) override;

private:
    std::vector<int> inputArray{0, 0, 0, 0, 0};  // in memory only: a reload starts at colour 0
    WheelLock lock{inputImgs, inputCls, inputSps, inputArray};
};

}  // namespace mz
