#pragma once
// The close view of a code lock: picture wheels turned one value per tap, opened the moment
// they read the answer. The flag is stored at once, and after a second the player is taken
// back to the view the lock belongs to. Each lock is the "codeLock" row of its scene file.
#include <string>
#include <vector>

#include "rooms/Room.h"
#include "rooms/common/LockOpening.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class CodeLockRoom : public Room {
public:
    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<std::string> inputSps;

    CodeLockRoom();
    void validate(SceneCheck& check) override;
    void pushEvent(const std::string& str) override;

    const std::vector<int>& values() const { return inputArray; }

protected:
    void bindRoom(Binder& b) override;

private:
    std::vector<int> answer_;
    std::vector<int> start_;  // the values the wheels show when the scene loads
    LockOpening opens_;       // its flag, its sound and the way back
    std::vector<int> inputArray;  // in memory only: a new game scene starts at `start`
    WheelLock lock{inputImgs, inputSps, inputArray};
};

}  // namespace mz
