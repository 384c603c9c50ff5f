#pragma once
// The close view of a code lock: picture wheels turned one value per tap, opened the moment
// they read the answer. The flag is stored at once, and after a second the player is taken
// back to the view the lock belongs to. Each lock is a row of the room list.
#include <string>
#include <vector>

#include "rooms/Room.h"
#include "rooms/common/LockOpening.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class CodeLockRoom : public Room {
public:
    struct Opening {
        std::vector<int> answer;
        std::vector<int> start;  // the values the wheels show when the scene loads
        LockOpening opens;       // its flag, its sound and the way back
    };

    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<std::string> inputSps;

    CodeLockRoom(Opening opening, std::vector<HintRow> hints);
    void validate(SceneCheck& check) override;
    void pushEvent(const std::string& str) override;

    const std::vector<int>& values() const { return inputArray; }

protected:
    void bindRoom(Binder& b) override;

private:
    Opening opening_;
    std::vector<int> inputArray;  // in memory only: a new game scene starts at `start`
    WheelLock lock{inputImgs, inputSps, inputArray};
};

}  // namespace mz
