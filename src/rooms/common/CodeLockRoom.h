#pragma once
// The close view of a code lock: picture wheels turned one value per tap, opened the moment
// they read the answer. The flag is stored at once, and after a second the player is taken
// back to the view the lock belongs to.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"
#include "rooms/common/WheelLock.h"

namespace mz {

class CodeLockRoom : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* btns = nullptr;
    std::vector<View*> inputImgs;
    std::vector<std::string> inputSps;

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;

    const std::vector<int>& values() const { return inputArray; }

protected:
    struct Opening {
        std::vector<int> answer;
        std::vector<int> start;  // the values the wheels show when the scene loads
        int hintButtons;         // hintBtn1 .. hintBtnN
        const char* flag;        // stored when it opens
        int sound;               // played after the second's wait; -1 for none
        const char* room;        // where the player is taken then
    };
    explicit CodeLockRoom(Opening opening);
    // The common fields; a room adds its pushHintBtn handler after calling this.
    void bindRoom(Binder& b) override;

private:
    Task opened();

    Opening opening_;
    std::vector<int> inputArray;  // in memory only: a new game scene starts at `start`
    WheelLock lock{inputImgs, inputSps, inputArray};
};

}  // namespace mz
